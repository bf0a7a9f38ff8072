/*
 * Keeps the tutorial's coins and energy in one shared object, refilling the coins when they run
 * low and capping the energy as it is added.
 */
#include "battle/tutorial/TutorialGameData.h"

#include <algorithm>

namespace lagoon {
namespace {
constexpr int kRefillAtCoins = 10;
constexpr float kFullEnergy = 100;
}  // namespace

TutorialGameData& TutorialGameData::sharedTutorialGameData() {
    static TutorialGameData data;
    return data;
}

void TutorialGameData::addCoins(int coins) { coins_ += std::max(coins, 0); }

void TutorialGameData::removeCoins(int coins) {
    coins_ -= coins;
    // From 12 coins a cost of 2 leaves 10, which refills to 50.
    if (coins_ <= kRefillAtCoins) coins_ = kStartCoins;
}

bool TutorialGameData::addEnergyPoints(float points) {
    energy_ = std::min(energy_ + std::max(points, 0.0f), kFullEnergy);
    return energy_ >= kFullEnergy;
}

void TutorialGameData::removeEnergyPoints(float points) { energy_ = std::max(energy_ - points, 0.0f); }

}  // namespace lagoon
