#pragma once

#include "battle/tutorial/TutorialGameScene.h"
#include "drive/Driver.h"
#include "foundation/codes/SuperWeaponType.h"

// Plays the tutorial with real touches, for screens and tests.

namespace lagoon {

/// Opens the tutorial, and waits until its first step has begun.
void startTutorial(Driver& driver);

/// Does what the steps before `goal` ask; the last is done with `weapon`.
void playTutorialUpTo(Driver& driver, TutorialStep goal, SuperWeaponType weapon = SuperWeaponType::Tide);

}  // namespace lagoon
