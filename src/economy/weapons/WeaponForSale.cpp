/*
 * Lets cannons and super weapons be handled as one kind of goods, told apart by their number
 * alone. Each method asks isSuperWeapon first and then turns to the matching records, so the
 * numbers of the two kinds must not overlap.
 */
#include "economy/weapons/WeaponForSale.h"

#include "data/DataManager.h"
#include "economy/props/PropController.h"
#include "economy/weapons/CannonsOnSale.h"
#include "economy/weapons/WeaponEntry.h"
#include "economy/weapons/WeaponSystemController.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {

std::vector<WeaponForSale> WeaponForSale::stillToBuy() {
    std::vector<WeaponForSale> weapons;
    for (const Value& stored : DataManager::sharedManager().newWeapon.getNewWeaponData()) {
        const WeaponCode code = WeaponEntry::from(stored).code;
        if (!isLevelGift(code)) weapons.push_back({static_cast<int>(code)});
    }
    for (const SuperWeaponType type : kSuperWeapons) weapons.push_back({static_cast<int>(type)});
    // Erasing keeps the order of the rest, so cannons still come before super weapons.
    std::erase_if(weapons, std::mem_fn(&WeaponForSale::isOwned));
    return weapons;
}

// A cannon that is not in kCannonsOnSale yields product::kNone, which callers must allow for, as
// stillToBuy does not filter by product.
ProductIndex WeaponForSale::product() const {
    return isSuperWeapon() ? product::ofSuperWeapon(SuperWeaponType{number})
                           : WeaponSystemController::getProductIndexByCode(cannon());
}

bool WeaponForSale::isOwned() const {
    const DataManager& data = DataManager::sharedManager();
    return isSuperWeapon() ? data.isSuperWeaponAvailable(SuperWeaponType{number})
                           : data.newWeapon.getWeaponunLock(cannon());
}

std::string WeaponForSale::name() const {
    return PropController::getPropProperty(isSuperWeapon() ? "superWeapon" : "new_weapon", number,
                                           "weaponName", false);
}

Ref<Sprite> WeaponForSale::picture() const {
    if (!isSuperWeapon()) return GameHelper::getNewWeaponSprWithCode(cannon());
    return Sprite::create(PropController::getPropIcon("superWeapon", number));
}

}  // namespace lagoon
