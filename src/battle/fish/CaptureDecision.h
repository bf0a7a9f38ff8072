#pragma once

#include "battle/fish/CaptureOdds.h"

// Where the capture odds meet the online parameters. The decision itself is
// GameFish::capCheckWithCannonLevel.

namespace lagoon {

/// The tuning in force now for a weapon.
CaptureTuning currentCaptureTuning(WeaponCode weapon);

/// Brings the weapons' rules up to date with their online parameter. The two look-ups do so themselves.
void initWeaponControlParameter();
int caculateCannonLevelOffset(WeaponCode weapon, int ruleNumber);
float caculateCaptureRate(WeaponCode weapon, int ruleNumber);

}  // namespace lagoon
