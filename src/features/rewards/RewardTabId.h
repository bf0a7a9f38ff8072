#pragma once

#include "data/records/DataClassRunActivity.h"

namespace lagoon {

/// The pages of the reward panel. From LevelLimit on, each shows the activity of the same number.
enum class RewardTabType {
    NewUserGift,
    FirstCharge,
    LevelLimit,
    Sign,
    GrowPlan,
    Charge,
    SpecialRight,
    LevelGift
};

constexpr RewardTabType tabTypeOf(ActivityType activity) { return static_cast<RewardTabType>(activity); }

/// None for the two pages that have no activity behind them.
constexpr ActivityType activityOf(RewardTabType type) {
    return type < RewardTabType::LevelLimit ? ActivityType::None : static_cast<ActivityType>(type);
}

/// Names one tab. Only the level-limited gifts have several, told apart by the gift's place in its list.
struct RewardTabId {
    RewardTabType type;
    int index = 0;

    bool operator==(const RewardTabId&) const = default;
};

/// The level at which the level-limited gift at that place opens.
constexpr int levelOfLimitedGift(int index) { return (index + 1) * 10; }

}  // namespace lagoon
