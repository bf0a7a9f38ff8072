#pragma once

#include <array>

namespace lagoon {

/// The weapons that are paid for with energy. The number is also the tag of a fired weapon's picture, and
/// the number of energy quarters that the weapon costs.
enum class SuperWeaponType : int { None = 0, Torpedo = 1, BigNet = 2, Tide = 3, Shark = 4 };

inline constexpr std::array kSuperWeapons{SuperWeaponType::Torpedo, SuperWeaponType::BigNet,
                                          SuperWeaponType::Tide, SuperWeaponType::Shark};

/// False for `None` and for any stray number.
constexpr bool isSuperWeapon(SuperWeaponType type) {
    return type >= SuperWeaponType::Torpedo && type <= SuperWeaponType::Shark;
}

}  // namespace lagoon
