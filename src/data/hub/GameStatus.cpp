/*
 * Stores the flags and small numbers that describe how far the player has come. Each constant of
 * type Status names one entry of gameStatusInfo or a numbered family of entries, and the methods
 * of DataManager read and write through these constants. Nothing is cached in between, so a getter
 * sees what the last setter wrote. The setters change the dictionary in memory, and it reaches the
 * disk with the next saveGameData.
 */
#include "data/DataManager.h"
#include "data/StoredNumbers.h"

namespace lagoon {
namespace {

// The place in the list is the number of the background, so a new level belongs at the end.
constexpr std::array kBackgroundUnlockLevels{1, 10, 20, 30, 40, 50, 60, 70};
/// One number past the real weapons is always available.
constexpr SuperWeaponType kAlwaysAvailableWeapon{5};

/// One entry of the game status, or with "%d" in its key a numbered family of them.
class Status {
public:
    // Takes a plain key as it stands. A family has to be given its number with [] before it is
    // read or written, or the "%d" stays in the key.
    constexpr explicit Status(std::string_view key) : key_(key) {}

    // Makes a new Status and leaves the family constant as it was.
    Status operator[](int index) const { return Status(key_, index); }
    Status operator[](SuperWeaponType weapon) const { return Status(key_, static_cast<int>(weapon)); }

    // An entry that was never written counts as not set.
    bool isSet() const { return BoolValueFromString(entries()[key()], false); }
    int number() const { return IntValueFromString(entries()[key()]); }
    // Can be const because it changes the shared dictionary and not the Status; the constants
    // depend on that.
    void set(bool value = true) const { entries().set(key(), StringFromBoolValue(value)); }
    void setNumber(int value) const { entries().set(key(), StringFromIntValue(value)); }

    /// Sets the flag, and answers whether that was news.
    bool setFirstTime() const {
        // Has to be read before the flag is set, or the answer would be false every time.
        const bool wasSet = isSet();
        set();
        return !wasSet;
    }

private:
    Status(std::string_view key, int index) : key_(key), index_(index) {}

    // Looked up at each use, so the constants can exist before the manager does and follow it when
    // another game is loaded.
    static const Dictionary& entries() { return DataManager::sharedManager().gameStatusInfo; }
    // Tests whether there is a number, not whether it is zero: kSublayerOpened[0] gives
    // "sublayer_0_opened".
    std::string key() const { return index_ ? formatText(key_, *index_) : std::string(key_); }

    // Only a view, so the text must outlive the Status. The constants use literals, and a key from
    // a caller is used only within the call.
    std::string_view key_;
    std::optional<int> index_;
};

// These texts are the keys in saved games. After a change of one, players would lose what was
// stored under the old text.
constexpr Status kFinishedTutorial{"is_finished_tutorial"};
constexpr Status kCannonLevelIndex{"cannon_last_used_level_index"};
constexpr Status kCannonUsed{"is_cannon_used"};
constexpr Status kSublayerOpened{"sublayer_%d_opened"};
constexpr Status kLevelOneRewarded{"first_level_rewarded"};
constexpr Status kFirstPurchaseCount{"first_purchase_made_count"};
// Holds a flag, although its key speaks of a type.
constexpr Status kFirstPurchaseWasDiamonds{"first_purchase_made_Type"};
constexpr Status kFirstPurchaseGiftReceived{"receive_first_purchase_gift"};
constexpr Status kNewUserGiftPurchased{"purchase_new_user_gift"};
constexpr Status kFirstGameMade{"first_game_made"};
constexpr Status kUnlockCardCount{"upgrade_unlock_card_count"};
constexpr Status kSuperWeaponAvailable{"super_weapon_available_%d"};
constexpr Status kSuperWeaponLockDown{"super_weapon_isdown_%d"};
constexpr Status kSuperWeaponTried{"experienceSuperWeapon_%d"};
constexpr Status kSuperWeaponRestored{"super_weapon_restored"};
constexpr Status kNewWeaponPurchased{"new_weapon_purchased_%d"};
constexpr Status kReinforceLockDown{"reinforce_energy_isdown_%d"};
constexpr Status kBadgeChangeLockDown{"badge_change_isdown_%d"};
constexpr Status kLessonShown{"Teach_isshow_%d"};
// A background has three entries of its own: whether it was shown, whether it is unlocked, and the
// level for unlocking it.
constexpr Status kBackgroundShown{"background_isshow_%d"};
constexpr Status kBackgroundUnlocked{"unLockBackGround_%d"};
constexpr Status kBackgroundLevel{"unlockbg_%d"};
constexpr Status kBackgroundInUse{"now_background_use_type"};

}  // namespace

// First steps

bool DataManager::isFinishedTutorial() const { return kFinishedTutorial.isSet(); }
void DataManager::setFinishedTutorial() { kFinishedTutorial.set(); }
bool DataManager::isFirstGameMade() const { return kFirstGameMade.isSet(); }
void DataManager::setFirstGameMade() { kFirstGameMade.set(); }
bool DataManager::isLevelOneRewarded() const { return kLevelOneRewarded.isSet(); }
void DataManager::setLevelOneRewarded() { kLevelOneRewarded.set(); }
bool DataManager::isSublayerOpened(int tag) const { return kSublayerOpened[tag].isSet(); }
// True only for the first call with this tag, so the caller can use it to do something once.
bool DataManager::setSublayerOpened(int tag) { return kSublayerOpened[tag].setFirstTime(); }
// The caller's key shares the dictionary with the constants above and must differ from their keys.
bool DataManager::isTutorialOpenedByKey(std::string_view key) const { return Status(key).isSet(); }
bool DataManager::setTutorialOpenedByKey(std::string_view key) { return Status(key).setFirstTime(); }
// Numbers and flags set by key share one entry when the key is the same.
int DataManager::getTutorialTemp(std::string_view key) const { return Status(key).number(); }
void DataManager::setTutorialTemp(std::string_view key, int value) { Status(key).setNumber(value); }
bool DataManager::getIsShowTeach(int lesson) const { return kLessonShown[lesson].isSet(); }
void DataManager::setIsShowTeach(int lesson) { kLessonShown[lesson].set(); }

// Purchases

int DataManager::getFirstPurchaseMade() const { return kFirstPurchaseCount.number(); }
void DataManager::setFirstPurchaseMade(int count) { kFirstPurchaseCount.setNumber(count); }
bool DataManager::getFirstPurchaseisDiamond() const { return kFirstPurchaseWasDiamonds.isSet(); }
// Can also take the flag back, unlike the setters without a value.
void DataManager::setFirstPurchaseisDiamond(bool isDiamond) { kFirstPurchaseWasDiamonds.set(isDiamond); }
bool DataManager::getIsReceiveFirstPurchaseGift() const { return kFirstPurchaseGiftReceived.isSet(); }
void DataManager::setIsReceiveFirstPurchaseGift(bool received) { kFirstPurchaseGiftReceived.set(received); }
bool DataManager::getIsPurchaseNewUserGift() const { return kNewUserGiftPurchased.isSet(); }
void DataManager::setIsPurchaseNewUserGift(bool purchased) { kNewUserGiftPurchased.set(purchased); }
bool DataManager::isNewWeaponPurchased(int index) const { return kNewWeaponPurchased[index].isSet(); }
void DataManager::setNewWeaponPurchased(int index) { kNewWeaponPurchased[index].set(); }

// The cannon and its upgrades

int DataManager::getCannonLastUsedLevelIndex() const { return kCannonLevelIndex.number(); }
void DataManager::setCannonLastUsedLevelIndex(int index) { kCannonLevelIndex.setNumber(index); }
bool DataManager::isCannonUnused() const { return !kCannonUsed.isSet(); }
void DataManager::setCannonUsed() { kCannonUsed.set(); }
int DataManager::getUpgradeUnlockCardCount() const { return kUnlockCardCount.number(); }
// Reads the stored number and writes it back one higher, so the count goes on across launches.
void DataManager::addUpgradeUnlockCardCount() { kUnlockCardCount.setNumber(kUnlockCardCount.number() + 1); }
bool DataManager::isReinforceEnergyLockIsDown(int index) const { return kReinforceLockDown[index].isSet(); }
void DataManager::setReinforceEnergyLockIsDown(int index) { kReinforceLockDown[index].set(); }
void DataManager::setBadgeChangeLockIsDown(int content) { kBadgeChangeLockDown[content].set(); }

// Super weapons

bool DataManager::isSuperWeaponAvailable(SuperWeaponType weapon) const {
    // Weapon 5 needs no entry and cannot be locked. The others become available through
    // setSuperWeaponAvailable, for example from a gift.
    return weapon == kAlwaysAvailableWeapon || kSuperWeaponAvailable[weapon].isSet();
}
void DataManager::setSuperWeaponAvailable(SuperWeaponType weapon) { kSuperWeaponAvailable[weapon].set(); }
bool DataManager::isSuperWeaponLockIsDown(SuperWeaponType weapon) const {
    return kSuperWeaponLockDown[weapon].isSet();
}
void DataManager::setSuperWeaponLockIsDown(SuperWeaponType weapon) { kSuperWeaponLockDown[weapon].set(); }
bool DataManager::getExperienceSuperWeapon(SuperWeaponType weapon) const {
    return kSuperWeaponTried[weapon].isSet();
}
void DataManager::setExperienceSuperWeapon(SuperWeaponType weapon) { kSuperWeaponTried[weapon].set(); }
bool DataManager::isSuperWeaponRestored() const { return kSuperWeaponRestored.isSet(); }
void DataManager::setSuperWeaponRestored() { kSuperWeaponRestored.set(); }

// Backgrounds

bool DataManager::isBackGroundIsShow(int background) const { return kBackgroundShown[background].isSet(); }
void DataManager::setBackGroundIsShow(int background) { kBackgroundShown[background].set(); }
bool DataManager::isUnlockBackGround(int background) const {
    // Background 0 is there from the start and needs no entry.
    return background == 0 || kBackgroundUnlocked[background].isSet();
}
void DataManager::unLockBackGround(int background) { kBackgroundUnlocked[background].set(); }
int DataManager::isUnlockBackGroundLevel(int background) const {
    // Answers the level needed and not whether the background is unlocked; the number comes from
    // setBackGroundUnlockData.
    return kBackgroundLevel[background].number();
}
int DataManager::getNowUseBackgroundType() const { return kBackgroundInUse.number(); }
void DataManager::setNowUseBackgroundType(int background) { kBackgroundInUse.setNumber(background); }

void DataManager::setBackGroundUnlockData() {
    int background = 0;
    // Runs at each load and overwrites the stored levels, so a change of the table also reaches
    // old saves. Background 0 gets level 1, background 1 gets 10, and background 7 gets 70.
    for (const int level : kBackgroundUnlockLevels) kBackgroundLevel[background++].setNumber(level);
}

}  // namespace lagoon
