#pragma once

// What a catch is worth beyond its coins, and the small mercies for a player who has run dry.

namespace lagoon {

/// `bonus` is the fraction that badges add.
int catchExperience(int fishLevel, float exponent, float bonus);
float catchEnergy(int fishLevel, float exponent, float bonus);

/// The level that a player reaches by spending the experience on one level after another.
int levelReachedWith(int level, int experience, int (*experienceNeededAt)(int level));

/// Below this balance a few coins trickle in.
inline constexpr int kReliefBalance = 200;
inline constexpr float kReliefSeconds = 60;

/// The coins of one relief; never more than it takes to reach the relief balance.
int reliefCoins(int balance);

}  // namespace lagoon
