/*
 * Holds the fixed table of timed missions and the rules for choosing one, counting its catches and
 * judging it won. The table is constant with nothing caught, so progress lives in a copy, which
 * addCatch changes and isMissionSucceeded reads.
 */
#include "features/missions/MissionData.h"

#include <algorithm>
#include <vector>

#include "battle/fish/FishCatalogue.h"
#include "data/gifts/GiftItem.h"

namespace lagoon {
namespace {

using K = FishKind;
constexpr int kCoins = GiftItem::kCoins;
constexpr int kDiamonds = GiftItem::kDiamonds;

// clang-format off
constexpr std::array<MissionData, MISSION_COUNT> kMissions{{
    {0, {{{K::MiniFish, 5},    {K::YellowFish, 3},  {K::Thorn, 1}}},      60,  kCoins,    500},
    {1, {{{K::RedFish, 3},     {K::LanternFish, 2}, {K::DevilRay, 1}}},   180, kCoins,    1000},
    {2, {{{K::ClownFish, 10},  {K::RedFish, 10},    {K::Thorn, 3}}},      90,  kDiamonds, 25},
    {3, {{{K::BlueFish, 10},   {K::LanternFish, 1}}},                     180, kCoins,    2000},
    {4, {{{K::YellowFish, 10}}},                                          180, kCoins,    3000},
    {5, {{{K::MiniFish, 10},   {K::RedFish, 6},     {K::YellowFish, 5}}}, 180, kCoins,    5000},
    {6, {{{K::TigerShark, 3},  {K::RedFish, 5}}},                         180, kDiamonds, 50},
    {7, {{{K::Whale, 5}}},                                                180, kDiamonds, 100},
    {8, {{{K::Dorado, 3},      {K::DevilRay, 3},    {K::Thorn, 5}}},      180, kCoins,    10000},
    {9, {{{K::Whale, 2}}},                                                180, kCoins,    5000},
}};
// clang-format on

}  // namespace

std::span<const MissionData::Slot> MissionData::usedSlots() const {
    // Stops at the first target of 0, so a used slot after an unused one would be lost. With three
    // used slots the span covers the whole array.
    return {slots.begin(), std::ranges::find(slots, 0, &Slot::target)};
}

bool MissionData::paysDiamonds() const { return rewardCode == kDiamonds; }

bool MissionData::addCatch(FishType kind, int count) {
    const auto slot = std::ranges::find(slots, kind, &Slot::kind);
    if (slot == slots.end()) return false;
    // The count may run past the target, such as 7 of 5.
    slot->caught += count;
    return true;
}

bool MissionData::isMissionSucceeded() const {
    // Unused slots pass as 0 >= 0 and need no special case.
    return std::ranges::all_of(slots, [](const Slot& slot) { return slot.caught >= slot.target; });
}

const std::array<MissionData, MISSION_COUNT>& missionTable() { return kMissions; }

bool isMissionAvailable(int index, int playerLevel) {
    return std::ranges::all_of(kMissions.at(index).usedSlots(), [&](const MissionData::Slot& slot) {
        return playerLevel >= fishUnlockLevel(slot.kind);
    });
}

int getRandomMission(int playerLevel) {
    std::vector<int> available;
    for (int index = 0; index < MISSION_COUNT; ++index) {
        if (isMissionAvailable(index, playerLevel)) available.push_back(index);
    }
    // Must precede the clamp, whose upper bound would otherwise be 0, below its lower bound of 1.
    if (available.empty()) return 0;
    // Level 1 gives a pool of 1 and level 5 a pool of (5 - 1) / 2 + 1 = 3, until the number
    // available caps it.
    const int pool = std::clamp<int>((playerLevel - 1) / 2 + 1, 1, std::ssize(available));
    return available[Random::below(pool)];
}

}  // namespace lagoon
