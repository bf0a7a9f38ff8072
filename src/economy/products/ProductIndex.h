/*
 * Fixes which row of the product table stands for what. Each kind runs from its start up to the
 * next one, and delivery sorts products by these starts.
 */
#pragma once

#include "foundation/codes/SuperWeaponType.h"

namespace lagoon {

/// The row of a real-money product in the product table.
using ProductIndex = int;

namespace product {

inline constexpr ProductIndex kNone = -1;
inline constexpr ProductIndex kFirstDiamonds = 0;
inline constexpr ProductIndex kAdvertDiamonds = 6;
inline constexpr ProductIndex kFirstCoins = 7;
inline constexpr ProductIndex kAdvertCoins = 11;
inline constexpr ProductIndex kFirstDraw = 12;
// The advert's draw has no row of its own.
inline constexpr ProductIndex kAdvertDraw = kFirstDraw;
inline constexpr ProductIndex kFirstSuperWeapon = 21;
inline constexpr ProductIndex kFirstCannon = 25;
inline constexpr ProductIndex kNewPlayerGift = 31;
inline constexpr ProductIndex kFirstPrivilegeCard = 32;
inline constexpr ProductIndex kSpecialOffer = 35;
inline constexpr ProductIndex kHalfPriceCoins = 36;
inline constexpr ProductIndex kRemoveAdverts = 37;
// One past the last index; loops and `isValid` rely on it, so a new row must raise it.
inline constexpr int kCount = 38;

constexpr bool isValid(ProductIndex index) { return index >= 0 && index < kCount; }

// Types count from 1: type 1 gives 21, type 4 gives 24.
constexpr ProductIndex ofSuperWeapon(SuperWeaponType type) {
    return kFirstSuperWeapon + static_cast<int>(type) - 1;
}

}  // namespace product
}  // namespace lagoon
