/*
 * Adds to the player's play times and handles energy. Reading and adding energy both go through
 * energyCap(), while removal is skipped during freeSuperWeapon.
 */
#include "data/DataManager.h"
#include "data/StoredNumbers.h"

namespace lagoon {

void DataManager::addTime(int seconds) { addIfPositive(user.gameSeconds, seconds); }

void DataManager::addOnlineTime(int seconds) { addIfPositive(user.onlineSeconds, seconds); }

void DataManager::refOnlineTime() {
    user.onlineSeconds = 0;
    saveGameData();
}

float DataManager::energyCap() const {
    constexpr float kEnergyPerWeapon = DataClassUser::kMaxEnergy / kSuperWeapons.size();
    // Stays 0 when no weapon is available. Otherwise the last available weapon in list order sets
    // the cap, even if an earlier one is missing.
    float cap = 0;
    for (const SuperWeaponType weapon : kSuperWeapons) {
        if (isSuperWeaponAvailable(weapon)) cap = kEnergyPerWeapon * static_cast<float>(weapon);
    }
    return cap;
}

float DataManager::getEnergy() const { return std::min(user.getEnergy(), energyCap()); }

void DataManager::addEnergy(float amount) { user.addEnergy(amount, energyCap()); }

void DataManager::removeEnergy(float amount) {
    if (!freeSuperWeapon) user.removeEnergy(amount);
}

}  // namespace lagoon
