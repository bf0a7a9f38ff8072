#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The standing activities. The numbers are stored, and are the page numbers of the reward panel.
enum class ActivityType { None = 0, LevelLimit = 2, Sign, GrowPlan, Charge, SpecialRight, LevelGift };

/// The "status" of one item of an activity.
enum class ActivityStatus { NotReached = -1, Receivable, Received, Expired };

/// The player's activities and special offers. Each is kept as the JSON text of a server reply, seeded
/// from a model file, and is advanced and claimed here on the device.
/// An operation that has no reply to give answers the empty text.
class DataClassRunActivity {
public:
    void load(const Dictionary& section);
    Dictionary wrap() const;

    /// The activity's text, brought up to date with the clock.
    std::string getActivityInfo(ActivityType type);
    void saveActivityInfo(ActivityType type, std::string_view text);
    static std::string getLocalFileNameByActivityType(ActivityType type);
    /// Those of the list indexes (texts) whose item can be received.
    Array checkActivityReceiveable(ActivityType type, const Array& indexes) const;
    bool checkActivityReceiveable(ActivityType type, int index) const;

    // What the passing of time does; each answers whether anything changed.
    bool checkLevelUpLimitTime();
    bool checkSpecialRightTime();
    bool checkSpecialOffersTime();

    // What the player does.
    void increaseSignDays();
    void madePurchase(float amount);
    /// Starts or extends privilege card 1, 2 or 3.
    void purchasedSpecialRight(int level);
    void levelUp();
    void levelUpForGift();
    void levelUpForLimitGift();
    void levelUpForGrowPlan();

    /// Marks a gift as received and answers a reply with its "content". The caller grants it.
    std::string receiveActivityGift(std::string_view name, std::string_view subType);
    std::string receiveGiftOfLevelLimit(int subType) { return receive(ActivityType::LevelLimit, subType); }
    std::string receiveGiftOfSign(int day) { return receive(ActivityType::Sign, day); }
    std::string receiveGiftOfGrowPlan(int level) { return receive(ActivityType::GrowPlan, level); }
    std::string receiveGiftOfCharge(int amount) { return receive(ActivityType::Charge, amount); }
    std::string receiveGiftOfSpecialRight(int card) { return receive(ActivityType::SpecialRight, card); }
    std::string receiveGiftOfLevel(int level) { return receive(ActivityType::LevelGift, level); }

    std::string getSpecialOfferInfo();
    void saveSpecialOfferInfo(std::string_view text);
    Dictionary getSpecialOffersExistGoods();
    void saveSpecialOffersExistGoods(const Dictionary& goods);
    /// Answers {"success": "1"} if the player was given the offer, else {"success": "0"}.
    std::string addSpecialOffersGoods(std::string_view subName);

private:
    /// Changes the "data" of a reply, and says whether it did.
    using Edit = std::function<bool(const Dictionary& data)>;

    std::string seededText(const std::string& key, std::string_view modelFile);
    bool edit(const std::string& key, std::string_view modelFile, const Edit& change);
    bool edit(ActivityType type, const Edit& change);
    bool editOffers(const Edit& change);
    void catchUpWithClock(ActivityType type);
    std::string receive(ActivityType type, int subType);

    Dictionary activityInfo_;
};

}  // namespace lagoon
