#pragma once

#include <array>
#include <optional>
#include <vector>

#include "battle/fish/ShoalFormations.h"
#include "foundation/codes/FishType.h"

namespace lagoon {

/// The timed spawns draw from seven groups of kinds; the later the group, the rarer and richer its fish.
enum class FishGroup { Tiny, Small, Medium, Large, Huge, Giant, Gold };
inline constexpr int kFishGroupCount = 7;

/// The seven intervals that a group can have, in ticks, from the shortest to the longest.
using RefreshTimes = std::array<int, 7>;

/// For each group, the ticks between its spawns; 0 switches the group off.
using GroupIntervals = std::array<int, kFishGroupCount>;

/// The seconds of one spawn tick. A beginner's sea fills faster.
float spawnTickSeconds(int playerLevel);

GroupIntervals groupIntervals(const RefreshTimes& times, int playerLevel);

/// The groups that get the first chance on a tick, the slowest first.
std::vector<FishGroup> priorityGroups(const GroupIntervals& intervals, const RefreshTimes& times);

/// The group that fills a tick on which no priority group spawned.
FishGroup fillerGroup(const GroupIntervals& intervals, const RefreshTimes& times, int draw);

/// One of the group's kinds that the player has unlocked, chosen by `draw`.
std::optional<FishType> pickUnlockedFishType(FishGroup group, int playerLevel, int draw);

/// Draws how many fish of a kind swim in together.
int drawFishCount(FishType kind);

/// Draws any number from the first kind to the last, retired ones included.
FishType randomFishType();

/// The shoals that the timer chooses from.
std::vector<ShoalType> timedShoalPool(int playerLevel);

/// The kind of a rank from 1 to 21, among the ordinary or the gold kinds; 0 where there is none.
FishType fishTypeOfRank(int rank, bool gold);

}  // namespace lagoon
