#pragma once

#include <string>
#include <string_view>

#include "foundation/codes/WeaponCode.h"

namespace lagoon {

/// The pictures and particle files of a weapon's bullet.
struct BulletLook {
    std::string picture;
    std::string trail;       ///< Empty for none.
    float flameScale = 0;    ///< Above 0, the bullet burns at its head instead of trailing.
    float spinDegrees = 0;   ///< Not 0, a copy of the picture spins on it, this far in a fifth of a second.
    std::string_view rotor;  ///< A further picture that spins the other way.
    bool flickers = false;
};

struct NetLook {
    std::string_view picture;
    float scale;
};

/// The particles that an opening net throws out.
struct NetBurst {
    std::string_view file;
    float scale;
};

/// Only the basic cannon's bullet changes with the level.
BulletLook bulletLook(WeaponCode weapon, int level);
NetLook netLook(int level);
NetBurst netBurst(WeaponCode weapon);

}  // namespace lagoon
