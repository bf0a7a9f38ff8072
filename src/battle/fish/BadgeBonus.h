#pragma once

#include "data/DataManager.h"
#include "foundation/text/ValueText.h"

namespace lagoon {

/// The exchange items that act on the battle, by their place in the data hub's list.
enum class BadgeBonus {
    SharkSeconds = 1,
    Energy = 2,
    GoldFishChance = 3,
    Experience = 4,
    GiantFishChance = 6
};

/// Seconds for the shark; a fraction for the others.
inline float badgeBonus(BadgeBonus bonus) {
    return floatValueFromString(
        DataManager::sharedManager().valueOfBadgeChangedItem()[static_cast<int>(bonus)]);
}

}  // namespace lagoon
