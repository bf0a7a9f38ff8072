#pragma once

#include "foundation/Prelude.h"
#include "foundation/codes/WeaponCode.h"

namespace lagoon {

/// The player's cannons: which are unlocked, and which one is in use.
/// An entry of the table is {"code", "isLock", "price", "unlock": {"level", "vip", "sign"}}.
class DataClassNewWeapon {
public:
    void load(const Dictionary& section);
    Dictionary wrapData() const { return data_; }

    /// A new array of the stored entries, after updataAllWeaponUnlock().
    Array getNewWeaponData();
    void setNewWeaponData(const Array& weapons);
    /// A copy of one entry, or none.
    Dictionary getNewWeaponWithCode(WeaponCode code);

    WeaponCode getLastWeaponType() const;
    void setLastWeaponType(WeaponCode code);
    WeaponCode getWeaponTypeForProp() const;
    void setWeaponTypeForProp(WeaponCode code);

    /// Whether the cannon is unlocked.
    bool getWeaponunLock(WeaponCode code) const;
    void setNewWeaponUnlockWithCode(WeaponCode code);
    /// Unlocks the free cannons whose level the player has reached.
    void updataAllWeaponUnlock();
    int getUnLockWeaponLevel(WeaponCode code) const;
    /// The entries of the usable cannons, weakest first.
    Array getUnLockWeaponArray() const;
    WeaponCode getMaxWeaponCannon() const;

    /// The price of one shot at multiple 1.
    static int getCostCoinsWithCode(WeaponCode code) { return weaponCostFactor(code); }

private:
    Array table() const;
    Dictionary entry(WeaponCode code) const;

    Dictionary data_;
};

}  // namespace lagoon
