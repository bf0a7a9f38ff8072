#pragma once

#include <string>
#include <vector>

#include "economy/products/ProductIndex.h"
#include "foundation/Prelude.h"
#include "foundation/codes/WeaponCode.h"

namespace lagoon {

/// A super weapon or a cannon, which the shop and the weapon offer treat alike.
struct WeaponForSale {
    int number;  ///< A `SuperWeaponType` or a `WeaponCode`.

    /// What the player lacks and could buy: the cannons, then the super weapons.
    static std::vector<WeaponForSale> stillToBuy();

    bool isSuperWeapon() const { return lagoon::isSuperWeapon(SuperWeaponType{number}); }
    WeaponCode cannon() const { return WeaponCode{number}; }
    ProductIndex product() const;
    bool isOwned() const;
    std::string name() const;
    /// None for a weapon that the catalogue lacks.
    Ref<Sprite> picture() const;
};

}  // namespace lagoon
