/*
 * Turns a fish's level into experience and energy by a power curve with a bonus, carries
 * experience into levels, and sizes relief coins.
 */
#include "battle/scene/CatchRules.h"

#include <algorithm>
#include <cmath>

namespace lagoon {
namespace {

constexpr double kEnergyPerWorth = 2 * 0.025;
constexpr int kMostReliefCoins = 5;

double worthOf(int fishLevel, float exponent, float bonus) {
    return std::pow(static_cast<double>(fishLevel), static_cast<double>(exponent)) * (1.0 + bonus);
}

}  // namespace

int catchExperience(int fishLevel, float exponent, float bonus) {
    return static_cast<int>(worthOf(fishLevel, exponent, bonus));
}

float catchEnergy(int fishLevel, float exponent, float bonus) {
    return fishLevel > 0 ? static_cast<float>(worthOf(fishLevel, exponent, bonus) * kEnergyPerWorth) : 0;
}

int levelReachedWith(int level, int experience, int (*experienceNeededAt)(int level)) {
    // A need of 0 or less ends the climb. With needs of 100, 150 and 200, 260 experience gains two
    // levels and the last 10 are dropped.
    for (int need = experienceNeededAt(level); need > 0 && experience >= need;
         need = experienceNeededAt(level)) {
        experience -= need;
        ++level;
    }
    return level;
}

int reliefCoins(int balance) { return std::clamp(kReliefBalance - balance, 0, kMostReliefCoins); }

}  // namespace lagoon
