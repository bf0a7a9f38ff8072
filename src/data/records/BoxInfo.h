#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// One lucky box: dropped in battle, or earned by levelling up.
struct BoxInfo {
    static constexpr int kNoBox = -1;

    int uniqueCode = kNoBox;
    int type = -1;    ///< 1 golden, 2 diamond, otherwise gem.
    int boxType = 0;  ///< What it opens: 3 the lottery, 4 the badge wheel; 0 until that is drawn.
    int level = 0;
    Vec2 position;
    int drawCount = 0;
    int drawRound = 0;
    bool isOpening = false;
    bool isVIPUsed = false;
};

}  // namespace lagoon
