#pragma once

#include "data/InFlightMark.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// The player: level and experience, the two balances, super-weapon energy, play statistics, and the
/// log of diamond changes that the server has yet to hear of.
class DataClassUser {
public:
    /// The share of an energy gain that reaches the tank.
    static constexpr float EnergyScale = 0.5f;
    static constexpr float kMaxEnergy = 100;
    static constexpr int kStartingCoins = 200;
    static constexpr int kStartingDiamonds = 10;
    /// Key-value entry: the diamonds of a new player that are still to be logged as a gain.
    static constexpr std::string_view kInitDiamondCountKey = "init_diamond_count";

    /// What a diamond record takes over from the payment that caused it.
    static constexpr std::array<std::string_view, 4> kPurchaseFields{"platform", "order_id", "order_type",
                                                                     "trade_id"};

    /// Takes on a saved section; none makes a new player.
    void load(const Dictionary& section);
    Dictionary wrapUserInfo() const;

    // Balances. An offset that would overdraw changes nothing and answers false.
    long getCoins() const { return coins_; }
    void setCoins(long coins);
    bool offsetCoins(long delta);
    long getDiamonds() const { return diamonds_; }
    void setDiamonds(long diamonds);
    bool offsetDiamonds(long delta);

    // Level and statistics. The adders ignore amounts that are not positive.
    int getLevel() const { return level_; }
    void setLevel(int level);
    /// Spends experience on one level, if there is enough for it.
    void levelUpgrade();
    int getEXP() const { return exp; }
    void addEXP(int amount);
    void addFish(int count);
    void addFishCoins(int coins);
    void addGoldFish(int count);

    /// The largest shot multiple that the level allows.
    int getMaxMultiple() const;
    int getNowMultiple() const { return nowMultiple_; }
    void setNowMultiple(int multiple) { nowMultiple_ = multiple; }

    /// Earned and bought energy together, at most kMaxEnergy.
    float getEnergy() const;
    void addEnergy(float amount, float cap);
    float getExtraEnergy() const { return extraEnergy_; }
    void addExtraEnergy(float amount);
    /// Bought energy is spent first.
    void removeEnergy(float amount);

    int getBulletBags() const { return bulletBags_; }
    void offsetBulletBags(int delta);

    // Each of these names is empty until it is set, and can be set only once.
    const std::string& getUserName() const { return userName_; }
    bool setUserName(std::string_view name);
    const std::string& getFishID() const { return fishID_; }
    void setFishID(std::string_view id);
    const std::string& getGiftCode() const { return giftCode_; }
    void setGiftCode(std::string_view code);

    int getServerNumber() const { return serverNumber_; }
    void setServerNumber(int number) { serverNumber_ = number; }
    /// The shark timer, in seconds.
    unsigned getTime() const { return time_; }
    void setTime(unsigned seconds) { time_ = seconds; }
    /// Unix time of the last save tick, and so of the end of the previous run.
    long getExitTime() const { return exitTime_; }
    void setExitTime(long time) { exitTime_ = time; }
    int getLoginDays() const { return loginDays_; }
    void updateLoginTime(long now);

    /// The best win of one shot since 10:00 local time; `key` receives the time under which it is kept.
    int maxIncome(std::string* key = nullptr) const;
    void addCoinsForSingleBullet(int coins);
    /// Forgets every win but the day's best.
    void resetSingleBulletIncome();

    /// Logs a change of the diamond balance, which the caller has made already, and starts its upload.
    void addDiamondUsage(bool isReduce, int amount, std::string_view type, std::string_view data = {},
                         const Dictionary& purchaseInfo = {});
    /// A pending id picked at random, or 0.
    long getAnyDiamondUsageId() const;
    Dictionary getDiamondUsageDataById(long id) const;
    void removeOneDiamondUsageData(long id);
    /// Answers the new count; the largest int for a record that is gone.
    int increaseFailCount(long id);
    bool isDiamondUsageDataEmpty() const;
    /// Uploads one pending record or, when none is left, the statistics that were waiting for them.
    void commitDiamondUsageData();
    /// Starts on the pending records, and answers whether there are any.
    bool checkBeforeUploadGameInfo();

    void addCompensationData(std::string_view data);
    Array getCompensationData() const { return compensation_; }

    int gameSeconds = 0;    ///< Time spent in battle.
    int onlineSeconds = 0;  ///< Time online in this run; starts at 0 after every load.
    int exp = 0;            ///< Towards the next level.
    int fishCount = 0;
    int fishGoldCount = 0;
    int fishCoins = 0;
    int addBulletNum = 0;  ///< Bullet bags gained since the bag was last opened.
    int openBagCount = 0;
    int deviceInfoSkipTime = 0;  ///< Launches since the device information was uploaded.
    bool deviceInfoUploaded = false;
    bool fortuneWheelEnabled = false;
    bool newLoginDay = false;    ///< Not saved.
    InFlightMark diamondUpload;  ///< Set while a diamond record is on its way. Not saved.

private:
    /// Calls `visit(key, field)` for every saved number and flag, for loading and saving alike.
    template <class Self, class Visit>
    static void visitNumbers(Self& self, Visit visit);

    int level_ = 1;
    long coins_ = kStartingCoins;
    long diamonds_ = kStartingDiamonds;
    float energy_ = 0;
    float extraEnergy_ = 0;
    int bulletBags_ = 0;
    int serverNumber_ = 0;
    unsigned time_ = 0;
    long loginTime_ = 0;
    long exitTime_ = 0;
    int loginDays_ = 0;
    long usageId_ = 0;
    int nowMultiple_ = 0;
    bool gameInfoUploadPending_ = false;
    std::string fishID_;
    std::string userKey_;
    std::string userName_;
    std::string giftCode_;
    Dictionary singleBulletIncome_;
    Dictionary diamondUsage_;
    Array compensation_;
};

}  // namespace lagoon
