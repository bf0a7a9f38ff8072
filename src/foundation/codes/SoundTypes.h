#pragma once

namespace lagoon {

enum class BackgroundMusicType : int { None = 0, Menu = 1, Battle = 2, Challenge = 3 };

/// The sounds of the cannon and the super weapons.
enum class CannonSoundType : int {
    Fire = 1,
    FireLaser = 2,
    Up = 3,
    Down = 4,
    TorpedoBlast = 5,
    BigNetBlast = 6,
    Tide = 7,
    Shark = 8,
    TorpedoArmed = 9,
    BigNetArmed = 10,
    SuperWeaponReady = 11,
};

}  // namespace lagoon
