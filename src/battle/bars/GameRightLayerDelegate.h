#pragma once

#include "foundation/codes/CardCode.h"

namespace lagoon {

/// Hears from the card bar.
class GameRightLayerDelegate {
public:
    virtual ~GameRightLayerDelegate() = default;

    /// The card that came with a level has been dealt with.
    virtual void gameRightLayerDidEndGetUnlockCard() {}
    /// A bait card or a special card was used. The bar loads the props of other cards itself.
    virtual void gameRightLayerDidCardApply(CardCode /*code*/) {}
    virtual void gameRightLayerDidEndGetLuckyBoxCard() {}
    virtual void gameRightLayerDidEndGetTempCard() {}
};

}  // namespace lagoon
