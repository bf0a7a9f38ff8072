#pragma once

#include "data/InFlightMark.h"
#include "data/records/DataClassBroadcast.h"
#include "data/records/DataClassCoinInfo.h"
#include "data/records/DataClassConfig.h"
#include "data/records/DataClassDailyMission.h"
#include "data/records/DataClassLocalizeFile.h"
#include "data/records/DataClassLuckyDraw.h"
#include "data/records/DataClassMission.h"
#include "data/records/DataClassNewWeapon.h"
#include "data/records/DataClassProp.h"
#include "data/records/DataClassPurchase.h"
#include "data/records/DataClassRunActivity.h"
#include "data/records/DataClassTutorial.h"
#include "data/records/DataClassUser.h"
#include "data/records/DataClassUserDefault.h"
#include "data/records/DataClassVersionUpdate.h"
#include "foundation/Prelude.h"
#include "foundation/codes/SuperWeaponType.h"

namespace lagoon {

class GameDataFile;

/// The one owner of the player's state.
///
/// It loads the save file at start-up, holds each section of it as a public record or dictionary, and
/// writes them all back every two seconds. Screens change the state and leave the saving to it. Before
/// the load every record reads as a new player's, and nothing is saved.
///
/// The operations are grouped below as they are in the source files of data/hub.
class DataManager {
public:
    static DataManager& sharedManager();

    DataClassUser user;
    DataClassProp prop;
    DataClassConfig config;
    DataClassUserDefault userDefault;
    DataClassNewWeapon newWeapon;
    DataClassLuckyDraw luckyDraw;
    DataClassRunActivity runActivity;
    DataClassDailyMission dailyMission;
    DataClassMission mission;
    DataClassTutorial tutorial;
    DataClassPurchase purchase;
    DataClassCoinInfo coinInfo;
    DataClassBroadcast broadcast;
    DataClassVersionUpdate versionUpdate;
    DataClassLocalizeFile localizeFile;

    Dictionary gameStatusInfo;
    Dictionary badgeInfo;
    Dictionary badgeChangeInfo;
    Dictionary vipInfo;
    Dictionary storeInfo;
    Dictionary giftCodeInfo;
    Dictionary markTimesInfo;
    Dictionary userGuideInfo;
    Dictionary buildingUnlockInfo;
    Dictionary feedBackInfo;
    Dictionary pushTagInfo;
    Dictionary shortcutInfo;
    Dictionary debugApkInfo;
    Dictionary orderInfo;
    Array failedOrderInfo;

    bool freeSuperWeapon = false;  ///< While set, super weapons cost no energy. Not saved.
    bool gameStarted = false;      ///< While set, a new battle starts without the map chooser. Not saved.

    // ---- Loading and saving ----

    /// Loads the save of a social-service user ("0" for a visitor), or starts a new game. A save that
    /// cannot be used is set aside, never overwritten. The ticks start paused: see enableScheduler().
    void intializeData(std::string_view userId);
    bool isLoaded() const { return saveFile_ != nullptr; }
    /// Whether the last load found no usable save.
    bool isNewGame() const { return isNewGame_; }
    /// Replaces the save file now. If that fails, the old file stays whole.
    void saveGameData();
    /// Gathers every section into the image of the save file, and answers it.
    Dictionary wrapGameData();
    /// Saves, then stops saving until the next load.
    void deleteDataManager();
    /// Sets up the save and backup ticks, paused, or removes them.
    void enableDataSaveSchedule(bool enabled);
    void enableScheduler();
    void disableScheduler();
    /// The save tick.
    void performScheduler(float seconds);

    // ---- Cipher and files. Whatever cannot be read or decrypted is none. ----

    static std::optional<std::string> tripleEncrypt(std::string_view key, std::string_view text);
    static std::optional<std::string> tripleEncrypt(std::string_view key, std::string_view text,
                                                    std::string_view iv);
    static std::optional<std::string> tripleDecrypt(std::string_view key, std::string_view text);
    static std::optional<std::string> tripleDecrypt(std::string_view key, std::string_view text,
                                                    std::string_view iv);
    static std::string truncateKey(std::string_view key);
    /// The user's save file, still encrypted.
    static std::optional<std::string> readFile(std::string_view userId);
    /// Replaces a file of the writable directory in one step, or leaves it as it was and answers false.
    static bool writeFile(std::string_view text, std::string_view fileName);
    static std::string getFileByName(std::string_view name);
    static std::optional<std::string> readModelFileWithJsonStringFormat(std::string_view name);
    static Dictionary readModleFile(std::string_view name);

    // ---- The player. An offset that would overdraw changes nothing and answers false. ----

    long getUserCoins() const { return user.getCoins(); }
    bool offsetUserCoins(long delta) { return user.offsetCoins(delta); }
    long getUserDiamonds() const { return user.getDiamonds(); }
    bool offsetUserDiamonds(long delta) { return user.offsetDiamonds(delta); }
    int getUserLevel() const { return user.getLevel(); }
    void levelUpgrade() { user.levelUpgrade(); }
    int getEXP() const { return user.getEXP(); }
    void addEXP(int amount) { user.addEXP(amount); }
    void addFish(int count) { user.addFish(count); }
    void addFishCoins(int coins) { user.addFishCoins(coins); }
    void addGoldFish(int count) { user.addGoldFish(count); }
    const std::string& getGiftCode() const { return user.getGiftCode(); }
    void setGiftCode(std::string_view code) { user.setGiftCode(code); }
    unsigned getSharkTime() const { return user.getTime(); }
    void setSharkTime(unsigned seconds) { user.setTime(seconds); }
    void addTime(int seconds);
    void addOnlineTime(int seconds);
    /// Restarts the online time, and saves.
    void refOnlineTime();
    /// The tank holds no more than the best available super weapon needs.
    float getEnergy() const;
    void addEnergy(float amount);
    void removeEnergy(float amount);
    float getExtraEnergy() const { return user.getExtraEnergy(); }
    void addExtraEnergy(float amount) { user.addExtraEnergy(amount); }
    float getTotalEnergy() const { return 0; }

    // ---- The account, kept in the key-value store. What was never stored is the empty text. ----

    std::string getDeviceUniqueID();
    void setDeviceUniqueID(std::string_view id);
    /// The player's id on the game server.
    std::string getFishID() const;
    void setFishID(std::string_view id);
    bool hasAccount() const { return !getFishID().empty(); }
    std::string getUserKey() const;
    void setUserKey(std::string_view key);
    /// The server's time of the last backup.
    std::string getUpLoadeTime() const;
    void setUpLoadeTime(long seconds);
    void setUploadTime(std::string_view text);

    // ---- Game status ----

    bool isFinishedTutorial() const;
    void setFinishedTutorial();
    int getCannonLastUsedLevelIndex() const;
    void setCannonLastUsedLevelIndex(int index);
    bool isCannonUnused() const;
    void setCannonUsed();
    bool isSublayerOpened(int tag) const;
    /// Answers whether this is the first time.
    bool setSublayerOpened(int tag);
    bool isLevelOneRewarded() const;
    void setLevelOneRewarded();
    int getFirstPurchaseMade() const;
    void setFirstPurchaseMade(int count);
    bool getFirstPurchaseisDiamond() const;
    void setFirstPurchaseisDiamond(bool isDiamond);
    bool getIsReceiveFirstPurchaseGift() const;
    void setIsReceiveFirstPurchaseGift(bool received);
    bool getIsPurchaseNewUserGift() const;
    void setIsPurchaseNewUserGift(bool purchased);
    bool isFirstGameMade() const;
    void setFirstGameMade();
    int getUpgradeUnlockCardCount() const;
    void addUpgradeUnlockCardCount();
    bool isSuperWeaponAvailable(SuperWeaponType weapon) const;
    void setSuperWeaponAvailable(SuperWeaponType weapon);
    bool isSuperWeaponLockIsDown(SuperWeaponType weapon) const;
    void setSuperWeaponLockIsDown(SuperWeaponType weapon);
    /// Whether the weapon's free trial has been used.
    bool getExperienceSuperWeapon(SuperWeaponType weapon) const;
    void setExperienceSuperWeapon(SuperWeaponType weapon);
    bool isSuperWeaponRestored() const;
    void setSuperWeaponRestored();
    bool isNewWeaponPurchased(int index) const;
    void setNewWeaponPurchased(int index);
    bool isReinforceEnergyLockIsDown(int index) const;
    void setReinforceEnergyLockIsDown(int index);
    bool isBadgeChangeLockIsDown(int /*content*/) const { return true; }
    void setBadgeChangeLockIsDown(int content);
    bool isTutorialOpenedByKey(std::string_view key) const;
    /// Answers whether this is the first time.
    bool setTutorialOpenedByKey(std::string_view key);
    int getTutorialTemp(std::string_view key) const;
    void setTutorialTemp(std::string_view key, int value);
    bool getIsShowTeach(int lesson) const;
    void setIsShowTeach(int lesson);
    bool isBackGroundIsShow(int background) const;
    void setBackGroundIsShow(int background);
    bool isUnlockBackGround(int background) const;
    void unLockBackGround(int background);
    /// The player level at which a background unlocks.
    int isUnlockBackGroundLevel(int background) const;
    void setBackGroundUnlockData();
    int getNowUseBackgroundType() const;
    void setNowUseBackgroundType(int background);
    bool isTimeSynchronized() const { return true; }
    void setTimeSynchronized(bool /*synchronized*/) {}
    bool isAppOutOfDate() const { return false; }
    bool hasDebugFlagInReleaseVersion() const { return false; }

    // ---- VIP ----

    void setVipData();
    void setVipDataWithDic(const Dictionary& values);
    void updataVipInfo();
    int getVipRmb() const;
    int getVipLevel() const;
    int getVipNextLevelRmb() const;
    /// From 0 to 1.
    float getVipLevelUpProgress() const;
    int getVipSailSpeed() const;
    int getVipFreeLockSail() const;
    int getVipFreeGemNum() const;
    bool getVipRefreshWeapon() const;
    bool getVipFreeGemTimes() const;

    // ---- Badges ----

    /// Adds to `badgeInfo` whatever it lacks.
    void getBadgeCollectData();
    void addOneBadgeCollect(int badge, bool skipDailyMission);
    int getNewAddBadge() const;
    void setNewAddBadge(int count);
    /// Fills `badgeChangeInfo` if it is empty.
    void getBadgeChangeData();
    void updateValueOfBadgeChangedItem();
    /// What each of the ten exchange items is worth now, as "%f" texts.
    Array valueOfBadgeChangedItem();
    /// A newly drawn badge wheel: "badge", "selected", "diamond", "counts" and "max_counts".
    Dictionary getBadgeLotteryData() const;

    // ---- Orders, each under the unix time of its making ----

    void addOrder(int productIndex, std::string_view productID, int count, std::string_view orderID,
                  int type);
    Dictionary getOrderInfo() const { return orderInfo; }
    /// {key: order} for the newest order, or none.
    Dictionary getLatestOrder() const;
    /// The key of the first order with that id, or the empty text.
    std::string getOrderKeyByOrderId(std::string_view orderID) const;
    /// -1 without such an order.
    int getProductIndexByOrderId(std::string_view orderID) const;
    void removeOrder(std::string_view key);
    void removeOrderByOrder(std::string_view orderID);
    int getOrderValidateCount(std::string_view key) const;
    void addOrderValidateCount(std::string_view key);
    void appendBillInfo(std::string_view key, const Dictionary& bill);
    void addFailedOrder(long date, std::string_view orderID, int code);
    void addIAPFailedOrderId(std::string_view orderID, std::string_view transactionID,
                             std::string_view receipt);
    Dictionary getIAPFailedOrderInfo() const;
    int increaseIAPFailedOrderTryCount(std::string_view orderID);
    void removeIAPFailedOrderId(std::string_view orderID);
    void removeIAPOrderId(std::string_view orderID) { removeOrderByOrder(orderID); }

    // ---- Buildings waiting to be unlocked ----

    void addBuildingToUnlockQueueByTag(int tag);
    /// -1 when none waits.
    int firstTagOfCanUnlockBuilding() const;
    void setBuildingUnlockedByTag(int tag);
    bool isBuildingNoticedByTag(int tag) const;
    void setBuildingNoticedByTag(int tag);

    // ---- What the server has sent ----

    Value getFeedbackData() const;
    void setFeedbackData(const Value& feedback);
    void setGiftArray(const Array& gifts);
    void removeGiftWithKey(std::string_view key);
    /// The ranking rewards that wait: {"dic": a line for each, "number": how many}.
    Dictionary giftNumberWirhRanking() const;
    bool isUmengPushTagAdded(int tag) const;
    void setUmengPushTagAdded(int tag, bool added);

    // ---- Counters ----

    /// Counts an event; true for its first `max` times.
    bool getMarkTimesForKey(std::string_view name, int max);
    /// Counts a showing of guide 0 to 3; true for the first three.
    bool shouldShowUserGuide(int guide);
    bool isShowPurchaseLayer();
    /// What a kind of fish has scored towards its capture guarantee.
    int getAllFishScoreWithType(int fishType) const;
    void addAllFishScoreWithType(int fishType, int score);
    void recoverAllFishScoreWithType(int fishType, int score = 0);

    // ---- The backup of a logged-in player's save (net/backup) ----

    /// The backup tick.
    void upLoadeZipFileGameData();

private:
    friend class Immortal<DataManager>;

    DataManager();
    ~DataManager();

    void loadSections();
    void addMissingDefaults();
    void showSaveNotice();
    float energyCap() const;
    static void upLoadeFile(const std::string& url, const std::string& archivePath,
                            const std::string& accountId);
    void upLoadFileResponse();
    void upLoadeFileDidFinish();

    std::unique_ptr<GameDataFile> saveFile_;
    Dictionary gameData_;
    std::string deviceUniqueID_;
    Array badgeChangeValues_;
    int uploadLoopSeconds_ = 0;
    bool isNewGame_ = false;
    bool isUploading_ = false;
    Owner ticks_;
    Owner backup_;
};

}  // namespace lagoon
