#pragma once

namespace lagoon {

/// The cannons. The numbers are the codes of the weapon table and of the save file, so a value may also
/// be a code that has no name here.
enum class WeaponCode : int {
    None = 1400,
    Basic = 1401,
    Candy = 1407,  ///< One ball that bounces until it meets a fish.
    Heavy = 1408,
    Ink = 1410,      ///< Four barrels.
    Phantom = 1411,  ///< Short cool-down, fast bullets.
    Flame = 1412,
    Boomerang = 1413,  ///< Bounces off fish and edges.
    Frost = 1414,
    Splitter = 1415,     ///< Now and then splits the fish it touches.
    Thunderbolt = 1416,  ///< Chain lightning.
    Venom = 1419,
    Killer = 1420,    ///< Pierces every fish on its way to the aim point.
    Cerberus = 1423,  ///< Three barrels.
    Twin = 1426,      ///< Two barrels.
};

/// The coins that one shot costs at multiple 1, which is also the level printed on the cannon.
constexpr int weaponCostFactor(WeaponCode code) {
    switch (code) {
        case WeaponCode::Twin: return 20;
        case WeaponCode::Heavy: return 30;
        case WeaponCode::Candy: return 40;
        case WeaponCode::Cerberus: return 50;
        case WeaponCode::Boomerang: return 60;
        case WeaponCode::Venom: return 70;
        case WeaponCode::Killer: return 80;
        case WeaponCode::Ink: return 90;
        case WeaponCode::Thunderbolt: return 100;
        default: return 10;
    }
}

}  // namespace lagoon
