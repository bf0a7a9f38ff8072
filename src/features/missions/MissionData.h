#pragma once

#include <array>
#include <span>

#include "foundation/codes/FishType.h"

namespace lagoon {

/// One timed mission: the fish to catch, how many have been, the time allowed and the prize.
struct MissionData {
    static constexpr int MISSION_FISH_ARRAY_COUNT = 3;

    struct Slot {
        FishType kind = -1;
        int target = 0;  // 0 marks an unused slot; those come last.
        int caught = 0;
    };

    int id = 0;
    std::array<Slot, MISSION_FISH_ARRAY_COUNT> slots;
    int seconds = 0;
    int rewardCode = 0;
    int rewardCount = 0;

    std::span<const Slot> usedSlots() const;
    bool paysDiamonds() const;

    /// Counts a catch; false when the mission does not ask for that fish.
    bool addCatch(FishType kind, int count);
    bool isMissionSucceeded() const;
};

inline constexpr int MISSION_COUNT = 10;

/// All the missions with nothing caught, in the order in which a rising level lets them be chosen.
const std::array<MissionData, MISSION_COUNT>& missionTable();

/// Whether every fish of the mission swims for a player of that level.
bool isMissionAvailable(int index, int playerLevel);

/// One of the first available missions; the choice widens by one every two levels.
int getRandomMission(int playerLevel);

}  // namespace lagoon
