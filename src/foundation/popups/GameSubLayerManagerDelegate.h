#pragma once

#include "foundation/Prelude.h"
#include "foundation/popups/GameSubLayerTag.h"

namespace lagoon {

/// Whoever shows the pop-ups: the battle scene. An `info` may be none.
class GameSubLayerManagerDelegate {
public:
    /// Builds the panel of a tag, passing `record` on to it, and answers whether the tag was accepted.
    virtual bool openSublayer(GameSubLayerTag tag, Dictionary info, bool record) = 0;
    virtual void firstSublayerAdded(GameSubLayerTag tag, Dictionary info) = 0;
    virtual void lastSublayerRemoved(GameSubLayerTag tag, Dictionary info) = 0;

protected:
    ~GameSubLayerManagerDelegate() = default;
};

}  // namespace lagoon
