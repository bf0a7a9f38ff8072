/*
 * Runs the activities on their stored JSON texts. A change goes through edit(), which parses the
 * text, lets a callback alter its "data", and writes the text back only if the callback answers
 * true. Level-ups, payments and sign-ins open items, and receive() turns an open item into a
 * reply. Limited gifts and privilege cards also depend on the clock, so they are brought up to
 * date before they are read or claimed.
 */
#include "data/records/DataClassRunActivity.h"

#include "data/DataManager.h"
#include "data/StoredNumbers.h"
#include "data/records/ActivityItem.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/JsonParser.h"

namespace lagoon {
namespace {

using namespace activity;
using enum ActivityStatus;

constexpr std::string_view kSectionKey = "run_activity_info_key";
/// Stands in for a missing model file. It is never stored, so a repaired installation gets its table.
constexpr std::string_view kEmptyActivity = R"({"code":"0","data":{"list":[]}})";

constexpr long kDaySeconds = 86400;
constexpr long kPrivilegeSeconds = 30 * kDaySeconds;
constexpr long kLimitGiftSeconds = 3600;
/// Gift kFirstLimitGiftId belongs to level 10, the next to level 20, and so on.
constexpr int kFirstLimitGiftId = 10008;
constexpr int kLimitGiftLevelStep = 10;
// With a step of 10 these are the gifts for levels 10 to 70, ids 10008 to 10014.
constexpr int kLimitGiftCount = 7;

// The enum's number is the storage key, "3" for Sign, so renumbering the enum would detach saved
// texts from their activities.
std::string keyOf(ActivityType type) { return std::to_string(static_cast<int>(type)); }

/// Sign-ins and privilege cards count in days of UTC.
long dayNumber(long time) { return time / kDaySeconds; }
std::string todayKey() { return std::to_string(dayNumber(Clock::now())); }

/// Opens the items whose threshold has been reached.
bool openUpTo(const Dictionary& data, float reached) {
    // Only NotReached items move, so a received or expired one is not opened again by a later
    // call. The threshold itself counts: an item for 10 opens at 10.
    return setStatusWhere(data, Receivable, [reached](const Value& item) {
        return statusOf(item) == NotReached && floatValueFromString(item["sub_type"], 0) <= reached;
    });
}

bool openUpToPlayerLevel(const Dictionary& data) {
    return openUpTo(data, static_cast<float>(DataManager::sharedManager().getUserLevel()));
}

/// What the clock makes of a privilege card's status.
ActivityStatus privilegeStatusNow(const Value& card) {
    const long start = LongValueFromString(card["goods_info"]["starttime"], 0);
    const long end = LongValueFromString(card["goods_info"]["intime"], 0);
    // Without an end time there is no term to judge, so the stored status stands.
    if (end == 0) return statusOf(card);
    if (Clock::now() < start || Clock::now() > end) return NotReached;
    // An unclaimed card simply stays Receivable overnight; missed days do not add up.
    if (statusOf(card) != NotReached && statusOf(card) != Received) return statusOf(card);
    // Here the card is running and was NotReached or Received. It opens unless today's key is
    // among its claims, which is how a card claimed yesterday becomes claimable again today.
    return card["receive_time"][todayKey()].isNone() ? Receivable : Received;
}

/// The number by which an item is claimed; for a privilege card, the n of "level<n>".
int claimNumber(ActivityType type, const Value& item) {
    const std::string& subType = item["sub_type"].text();
    // "level2" gives 2. Only the last digit is read, so card numbers must stay below 10. The test
    // for empty text keeps size() - 1 from wrapping round.
    const bool byLastDigit = type == ActivityType::SpecialRight && !subType.empty();
    return IntValueFromString(byLastDigit ? subType.substr(subType.size() - 1) : subType);
}

}  // namespace

void DataClassRunActivity::load(const Dictionary& section) {
    activityInfo_ = orEmpty(section[kSectionKey].dictionary());
}

Dictionary DataClassRunActivity::wrap() const { return {{kSectionKey, activityInfo_}}; }

// The number inside a file name is one less than the enum value (Sign is 3, its file says 2), so
// neither can be derived from the other. A type without a file fails the check.
std::string DataClassRunActivity::getLocalFileNameByActivityType(ActivityType type) {
    switch (type) {
        case ActivityType::LevelLimit: return "encrypted_1_level_limit_gift";
        case ActivityType::Sign: return "encrypted_2_sign";
        case ActivityType::GrowPlan: return "encrypted_3_grow_up";
        case ActivityType::Charge: return "encrypted_4_charge";
        case ActivityType::SpecialRight: return "encrypted_5_special_right";
        case ActivityType::LevelGift: return "encrypted_6_level_gift";
        default: check(false, "返回值错误"); return {};
    }
}

// Answers the stored text, or reads the model file and stores it on first use. A key that is
// present wins even if its text is empty.
std::string DataClassRunActivity::seededText(const std::string& key, std::string_view modelFile) {
    if (activityInfo_.contains(key) || modelFile.empty()) return activityInfo_[key].text();
    const std::optional<std::string> model = DataManager::readModelFileWithJsonStringFormat(modelFile);
    if (model) activityInfo_.set(key, *model);
    return model.value_or(std::string(kEmptyActivity));
}

bool DataClassRunActivity::edit(const std::string& key, std::string_view modelFile, const Edit& change) {
    const Dictionary reply = JsonParser::infoFromString(seededText(key, modelFile));
    const Dictionary data = reply["data"].dictionary();
    // The key is still absent here if the model file could not be read; stopping then keeps the
    // placeholder out of the save. The callback runs last, so it is not called when its result
    // could not be stored.
    if (!data || !activityInfo_.contains(key) || !change(data)) return false;
    // `data` is part of `reply`, so the callback's changes are in the text written here. When it
    // answers false, they vanish with the parsed copy.
    activityInfo_.set(key, *JsonParser::stringFromInfo(reply));
    return true;
}

bool DataClassRunActivity::edit(ActivityType type, const Edit& change) {
    return edit(keyOf(type), getLocalFileNameByActivityType(type), change);
}

std::string DataClassRunActivity::getActivityInfo(ActivityType type) {
    catchUpWithClock(type);
    return seededText(keyOf(type), getLocalFileNameByActivityType(type));
}

// Both checks go through edit() and not getActivityInfo(), which would call back into this method.
void DataClassRunActivity::catchUpWithClock(ActivityType type) {
    if (type == ActivityType::LevelLimit) checkLevelUpLimitTime();
    if (type == ActivityType::SpecialRight) checkSpecialRightTime();
}

void DataClassRunActivity::saveActivityInfo(ActivityType type, std::string_view text) {
    activityInfo_.set(keyOf(type), text);
}

Array DataClassRunActivity::checkActivityReceiveable(ActivityType type, const Array& indexes) const {
    const std::string& text = activityInfo_[keyOf(type)].text();
    // An activity with no text yet gives back all the indexes asked for. This method neither seeds
    // the text nor catches up with the clock; getActivityInfo() does both.
    if (text.empty()) return indexes;
    const Array items = JsonParser::infoFromString(text)["data"]["list"].array();
    Array receivable;
    for (const Value& index : indexes) {
        const Value& item = items[IntValueFromString(index)];
        if (item.isDictionary() && statusOf(item) == Receivable)
            receivable.append(StringFromIntValue(IntValueFromString(index)));
    }
    return receivable;
}

bool DataClassRunActivity::checkActivityReceiveable(ActivityType type, int /*index*/) const {
    return activityInfo_[keyOf(type)].text().empty();
}

bool DataClassRunActivity::checkLevelUpLimitTime() {
    return edit(ActivityType::LevelLimit,
                [](const Dictionary& data) { return setStatusWhere(data, Expired, isOverdue); });
}

bool DataClassRunActivity::checkSpecialRightTime() {
    return edit(ActivityType::SpecialRight, [](const Dictionary& data) {
        bool changed = false;
        for (const Value& card : data["list"].array()) {
            const ActivityStatus status = privilegeStatusNow(card);
            // Only a real difference counts as a change, so the text is not rewritten when every
            // card is already right.
            if (status == statusOf(card)) continue;
            setStatus(card, status);
            changed = true;
        }
        return changed;
    });
}

void DataClassRunActivity::increaseSignDays() {
    edit(ActivityType::Sign, [](const Dictionary& data) {
        const long last = LongValueFromString(data["timestamp"], 0);
        const long daysSince = dayNumber(Clock::now()) - dayNumber(last);
        // A second sign-in on the same day changes nothing, nor does a clock that was set back to
        // an earlier day.
        if (daysSince <= 0) return false;
        const int daysInARow =
            last == 0 || daysSince == 1 ? IntValueFromString(data["con_sign_times"]) + 1 : 0;
        // With the last sign-in on day 100 and 4 days in a row, signing in on day 101 makes 5,
        // while day 103 starts the run again at 0. The total "sign_times" grows either way.
        addToCount(data, "sign_times", 1);
        data.set("con_sign_times", StringFromIntValue(daysInARow));
        data.set("timestamp", std::to_string(Clock::now()));
        // Items opened earlier stay open when the run breaks, since nothing here closes them.
        setStatusWhere(data, Receivable, [daysInARow](const Value& item) {
            return statusOf(item) != Received && IntValueFromString(item["sub_type"]) <= daysInARow;
        });
        return true;
    });
}

void DataClassRunActivity::madePurchase(float amount) {
    edit(ActivityType::Charge, [amount](const Dictionary& data) {
        const float paid = floatValueFromString(data["pay_count"], 0) + amount;
        data.set("pay_count", StringFromFloatValue(paid));
        openUpTo(data, paid);
        // The new total must be stored even when it opens no item: 30 paid plus 6 gives 36, which
        // counts towards the next threshold.
        return true;
    });
}

void DataClassRunActivity::purchasedSpecialRight(int level) {
    // Turns a lapsed card back to NotReached first; the test below relies on that to give it a new
    // start time.
    checkSpecialRightTime();
    edit(ActivityType::SpecialRight, [level](const Dictionary& data) {
        for (const Value& card : data["list"].array()) {
            if (card["sub_type"].text() != formatText("level%d", level)) continue;
            const Dictionary term = card.dictionary().ensureDictionary("goods_info");
            if (statusOf(card) == NotReached) term.set("starttime", std::to_string(Clock::now()));
            // A card that has lapsed runs from today, not from its old end.
            const long from =
                std::max<long>(LongValueFromString(term["intime"], 0), Clock::startOfDay(Clock::now()));
            // A card with 10 days left then has 40. The status is left alone; the next catch-up
            // with the clock opens the card.
            term.set("intime", std::to_string(from + kPrivilegeSeconds));
        }
        return true;
    });
}

// Call this once the new level is in place, because all three steps read it from the data manager.
void DataClassRunActivity::levelUp() {
    levelUpForGift();
    levelUpForLimitGift();
    levelUpForGrowPlan();
}

void DataClassRunActivity::levelUpForGift() { edit(ActivityType::LevelGift, openUpToPlayerLevel); }

void DataClassRunActivity::levelUpForGrowPlan() { edit(ActivityType::GrowPlan, openUpToPlayerLevel); }

void DataClassRunActivity::levelUpForLimitGift() {
    const int level = DataManager::sharedManager().getUserLevel();
    const int giftsReached = level / kLimitGiftLevelStep;
    // Only exact multiples of 10 up to 70 open gifts; level 25 and level 80 stop here.
    if (level % kLimitGiftLevelStep != 0 || giftsReached > kLimitGiftCount) return;
    edit(ActivityType::LevelLimit, [giftsReached](const Dictionary& data) {
        for (const Value& gift : data["list"].array()) {
            const int id = IntValueFromString(gift["gid"]);
            // Level 30 gives 3 gifts, ids 10008 to 10010, so an earlier gift that is still
            // NotReached opens as well. Gifts already opened keep their deadline, and expired ones
            // stay closed.
            if (id < kFirstLimitGiftId || id >= kFirstLimitGiftId + giftsReached ||
                statusOf(gift) != NotReached)
                continue;
            setStatus(gift, Receivable);
            gift.dictionary().set("intime", std::to_string(Clock::now() + kLimitGiftSeconds));
        }
        return true;
    });
}

std::string DataClassRunActivity::receiveActivityGift(std::string_view name, std::string_view subType) {
    const ActivityType type{GameHelper::getActvityTypeByName(name)};
    // Names that map to no activity are turned away here, before the file name lookup would fail
    // its check.
    return type < ActivityType::LevelLimit ? std::string() : receive(type, IntValueFromString(subType));
}

std::string DataClassRunActivity::receive(ActivityType type, int subType) {
    // Must come before the claim: it closes limited gifts that are overdue and opens a privilege
    // card for today.
    catchUpWithClock(type);
    std::string reply;
    edit(type, [&](const Dictionary& data) {
        for (const Value& item : data["list"].array()) {
            if (!item.isDictionary() || statusOf(item) != Receivable || claimNumber(type, item) != subType)
                continue;
            setStatus(item, Received);
            // Today's key stops the next catch-up from reopening the card on the same day.
            if (type == ActivityType::SpecialRight)
                item.dictionary().ensureDictionary("receive_time").set(todayKey(), "1");
            reply = *JsonParser::stringFromInfo(
                {{"code", "0"}, {"data", Dictionary{{"content", orEmpty(item["content"].array())}}}});
            return true;
        }
        // No open item matched: nothing is stored and the reply stays empty, as it does for a
        // second claim.
        return false;
    });
    return reply;
}

}  // namespace lagoon
