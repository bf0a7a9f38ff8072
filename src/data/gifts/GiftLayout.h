#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// Where the items of a gift prompt go on its board.
struct GiftLayout {
    static constexpr float kBoardWidth = 205;
    static constexpr float kItemWidth = 50;
    static constexpr Rect kPlate = Rect::around({kBoardWidth / 2, 69}, {165, 108});

    std::vector<Vec2> slots;
    /// Below 1 when there are too many items to show at full size.
    float scale = 1;

    static GiftLayout forCount(int count);
};

}  // namespace lagoon
