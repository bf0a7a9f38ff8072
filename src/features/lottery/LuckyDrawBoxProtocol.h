#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// Hears of a tap on a chest that floats in the battle.
class LuckyDrawBoxProtocol {
public:
    /// The item's parent is the chest's menu; `LuckyDrawBox::ofMenu` leads from that to the box.
    virtual void luckyBoxClicked(MenuItem& item) = 0;

protected:
    ~LuckyDrawBoxProtocol() = default;
};

}  // namespace lagoon
