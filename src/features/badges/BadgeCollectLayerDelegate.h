#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

class BadgeCollectLayerDelegate {
public:
    virtual ~BadgeCollectLayerDelegate() = default;

    /// Badges were sold at this point of the screen. The coins have been credited already.
    virtual void pawnCoinsWithPosition(int coins, Vec2 point) = 0;
};

}  // namespace lagoon
