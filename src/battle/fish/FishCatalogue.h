#pragma once

#include <map>
#include <string_view>

#include "foundation/codes/FishType.h"

namespace lagoon {

/// Everything that is the same for all fish of one kind.
struct FishInfoEntry {
    std::string_view name;  ///< The stem of the kind's frame names.
    int level = 0;          ///< 0 to 20; the higher, the harder to catch.
    int coin = 0;           ///< What one catch pays at multiple 1.

    // The collision rectangle, in points, about the body's centre.
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;

    float runDelay = 0;  ///< Seconds for each frame of the swim animation.
    int runFrames = 0;
    float capDelay = 0;  ///< Seconds for each frame of the capture animation.
    int capFrames = 0;
    int runSpeed = 0;
    int turnSpeed = 0;
};

using FishCatalogue = std::map<FishType, FishInfoEntry>;

/// The entry of a kind, or null for a number that names no living kind.
const FishInfoEntry* findFishInfo(FishType kind);

/// The player level from which a kind joins the timed spawns; 1 for a number outside the kinds.
int fishUnlockLevel(FishType kind);

}  // namespace lagoon
