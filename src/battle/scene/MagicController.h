#pragma once

namespace lagoon {

/// Combat bonuses of a mode that this edition does not have. They stay neutral.
class MagicController {
public:
    static float getFury() { return fury_; }
    static int getStrike() { return strike_; }
    static int getWeaponHarm() { return weaponHarm_; }

private:
    static inline float fury_ = 1;
    static inline int strike_ = 0;
    static inline int weaponHarm_ = 0;
};

}  // namespace lagoon
