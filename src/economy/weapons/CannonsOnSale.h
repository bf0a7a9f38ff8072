#pragma once

#include <array>

#include "economy/products/ProductIndex.h"
#include "foundation/codes/WeaponCode.h"

namespace lagoon {

struct CannonOnSale {
    WeaponCode code;
    ProductIndex product;
    int diamonds;  ///< The other way to pay, open from the cannon's unlock level.
};

inline constexpr std::array kCannonsOnSale{
    CannonOnSale{WeaponCode::Cerberus, 25, 1800}, CannonOnSale{WeaponCode::Boomerang, 26, 1200},
    CannonOnSale{WeaponCode::Venom, 27, 1200},    CannonOnSale{WeaponCode::Killer, 28, 1800},
    CannonOnSale{WeaponCode::Ink, 29, 2400},      CannonOnSale{WeaponCode::Thunderbolt, 30, 3000},
};

/// The cannons that are never sold, because reaching a level gives them.
constexpr bool isLevelGift(WeaponCode code) {
    return code == WeaponCode::Candy || code == WeaponCode::Heavy || code == WeaponCode::Twin;
}

}  // namespace lagoon
