/*
 * Keeps the cannon table, loaded from the save or else from the model file, and the cannons last
 * chosen. Two of the readers, getNewWeaponData() and getNewWeaponWithCode(), first unlock the free
 * cannons whose level is reached; the const ones report the table as it stands. Unlocking replaces
 * the table by a changed copy and moves the cannon to its end, so table order says nothing about
 * strength. getUnLockWeaponArray() restores the order by unlock level.
 */
#include "data/records/DataClassNewWeapon.h"

#include "data/DataManager.h"
#include "data/StoredNumbers.h"

namespace lagoon {
namespace {

constexpr std::string_view kTable = "newWeapon";
constexpr std::string_view kLastWeapon = "k_last_weapon_type";
constexpr std::string_view kWeaponForProp = "k_weapon_type_for_prop";

/// The places of the cannon ladder. A cannon with any other unlock level is never usable.
constexpr std::array kUnlockLevels{0, 4, 6, 8, 14, 17, 19, 26, 31, 37};

WeaponCode codeOf(const Value& entry) { return WeaponCode{IntValueFromString(entry["code"])}; }
int levelOf(const Value& entry) { return IntValueFromString(entry["unlock"]["level"]); }
bool isLocked(const Value& entry) { return BoolValueFromString(entry["isLock"], false); }
bool isLevelReached(const Value& entry) {
    return levelOf(entry) <= DataManager::sharedManager().getUserLevel();
}

/// These come with their level; the others are bought.
bool isFree(WeaponCode code) {
    return code == WeaponCode::Candy || code == WeaponCode::Heavy || code == WeaponCode::Twin;
}

std::string codeText(WeaponCode code) { return StringFromIntValue(static_cast<int>(code)); }

// A stored 0 is read as a code; the fallback is for a value that is absent.
WeaponCode codeOr(const Value& stored, WeaponCode fallback) {
    return stored.isNone() ? fallback : WeaponCode{IntValueFromString(stored)};
}

}  // namespace

void DataClassNewWeapon::load(const Dictionary& section) {
    data_ = orEmpty(section);
    // A table whose first entry is a dictionary is kept, and with it the player's unlocks.
    // Otherwise the model file supplies a new one.
    if (!data_[kTable].array()[0].isDictionary())
        data_.set(kTable, DataManager::readModleFile("encrypted_new_weapon")["data"][kTable]);
}

Array DataClassNewWeapon::table() const {
    if (const Array stored = data_[kTable].array()) return stored;
    // Without the model file there is still the basic cannon. This is not stored, so the next load tries
    // again.
    return Array::of({Dictionary{{"code", codeText(WeaponCode::Basic)},
                                 {"isLock", "0"},
                                 {"price", "0"},
                                 {"unlock", Dictionary{{"level", "0"}}}}});
}

// The whole table is searched, so if a code occurs twice, its last entry counts.
Dictionary DataClassNewWeapon::entry(WeaponCode code) const {
    Dictionary last = Dictionary::none();
    for (const Value& weapon : table()) {
        if (codeOf(weapon) == code) last = weapon.dictionary();
    }
    return last;
}

Array DataClassNewWeapon::getNewWeaponData() {
    updataAllWeaponUnlock();
    return table().copy();
}

void DataClassNewWeapon::setNewWeaponData(const Array& weapons) { data_.set(kTable, weapons); }

Dictionary DataClassNewWeapon::getNewWeaponWithCode(WeaponCode code) {
    updataAllWeaponUnlock();
    const Dictionary weapon = entry(code);
    return weapon ? weapon.deepCopy() : weapon;
}

WeaponCode DataClassNewWeapon::getLastWeaponType() const {
    return codeOr(data_[kLastWeapon], WeaponCode::Basic);
}

void DataClassNewWeapon::setLastWeaponType(WeaponCode code) { data_.set(kLastWeapon, codeText(code)); }

WeaponCode DataClassNewWeapon::getWeaponTypeForProp() const {
    return codeOr(data_[kWeaponForProp], WeaponCode::None);
}

void DataClassNewWeapon::setWeaponTypeForProp(WeaponCode code) { data_.set(kWeaponForProp, codeText(code)); }

bool DataClassNewWeapon::getWeaponunLock(WeaponCode code) const {
    const Dictionary weapon = entry(code);
    return weapon && !isLocked(weapon);
}

void DataClassNewWeapon::setNewWeaponUnlockWithCode(WeaponCode code) {
    const Dictionary locked = entry(code);
    // An unknown code and an unlocked cannon both end here, so the notification goes out only when
    // a lock is really opened.
    if (!isLocked(locked)) return;
    const Dictionary unlocked = locked.deepCopy();
    unlocked.set("isLock", "0");
    // Entry and array are both changed as copies, so an array handed out earlier keeps its order
    // and its locked entry.
    const Array weapons = table().copy();
    weapons.remove(locked);
    weapons.append(unlocked);
    setNewWeaponData(weapons);
    postNotification("enableButton");
}

void DataClassNewWeapon::updataAllWeaponUnlock() {
    // The loop runs over a copy because each unlock stores a new table.
    for (const Value& weapon : table().copy()) {
        if (isFree(codeOf(weapon)) && isLevelReached(weapon)) setNewWeaponUnlockWithCode(codeOf(weapon));
    }
}

int DataClassNewWeapon::getUnLockWeaponLevel(WeaponCode code) const {
    const Dictionary weapon = entry(code);
    // An unknown cannon answers level 1.
    return weapon ? levelOf(weapon) : 1;
}

Array DataClassNewWeapon::getUnLockWeaponArray() const {
    const Array weapons = table();
    Array usable;
    // The outer loop goes up the levels, so entries stored with levels 0, 8 and 4 come out as 0, 4
    // and 8. Cannons of equal level keep their table order.
    for (const int level : kUnlockLevels) {
        for (const Value& weapon : weapons) {
            if (!weapon.isDictionary() || levelOf(weapon) != level || isLocked(weapon)) continue;
            // A free cannon needs its level even when it is unlocked: one of level 14 is left out
            // for a player on level 12. A bought cannon needs no level here.
            if (!isFree(codeOf(weapon)) || isLevelReached(weapon)) usable.append(weapon);
        }
    }
    return usable;
}

WeaponCode DataClassNewWeapon::getMaxWeaponCannon() const {
    const Array usable = getUnLockWeaponArray();
    // The last entry has the highest unlock level. A free cannon whose level has just been reached
    // counts once updataAllWeaponUnlock() has opened it.
    return usable.empty() ? WeaponCode::Basic : codeOf(usable[usable.size() - 1]);
}

}  // namespace lagoon
