/*
 * Holds the rules for changing the player's numbers and for moving them to and from the saved
 * section. Loading and saving share one list of keys, visitNumbers(), with overloads that convert
 * by field type; names and collections are handled beside it. Balance changes go through one
 * helper that refuses to overdraw, while energy and bullet bags stop at 0 instead.
 */
#include "data/records/DataClassUser.h"

#include "data/StoredNumbers.h"
#include "data/TimeStamp.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "platform/Analytics.h"

namespace lagoon {
namespace {

constexpr long kDaySeconds = 86400;

struct MultipleStep {
    int fromLevel;
    int multiple;
};
// Highest level first, because getMaxMultiple() takes the first step that fits: level 20 passes
// over 23 and stops at 19, giving 100. Level 1 fits none and gets 1.
constexpr std::array<MultipleStep, 8> kMultipleSteps{
    {{23, 1000}, {19, 100}, {17, 50}, {14, 30}, {11, 20}, {8, 10}, {4, 5}, {2, 2}}};

// Flags need this overload; it is preferred to the integer template below, which would accept bool
// too.
void readNumber(const Value& text, bool& field) { field = BoolValueFromString(text, false); }
void readNumber(const Value& text, float& field) { field = floatValueFromString(text, 0); }
template <std::integral Integer>
void readNumber(const Value& text, Integer& field) {
    field = static_cast<Integer>(LongValueFromString(text, 0));
}

std::string numberText(float value) { return StringFromFloatValue(value); }
// Takes flags as well, so they are saved as "1" or "0".
std::string numberText(std::integral auto value) { return std::to_string(value); }

bool offsetBalance(long& balance, long delta) {
    const long sum = saturatedSum(balance, delta);
    // A balance of 5 with a delta of -8 is refused and stays 5; -5 is allowed and leaves 0. A gain
    // too large for the type stops at its limit.
    if (delta < 0 && sum < 0) return false;
    balance = sum;
    return true;
}

// Setting an empty text leaves the field open for a later value.
bool setOnce(std::string& field, std::string_view value) {
    if (!field.empty()) return false;
    field = value;
    return true;
}

}  // namespace

// `Self` is const when saving and not when loading, so one list serves both. A new saved number
// belongs here; changing a key cuts it off from existing saves.
template <class Self, class Visit>
void DataClassUser::visitNumbers(Self& self, Visit visit) {
    visit("gameSeconds", self.gameSeconds);
    visit("onlinegameSeconds", self.onlineSeconds);
    visit("fortuneWheelEnabled", self.fortuneWheelEnabled);
    visit("addBulletNum", self.addBulletNum);
    visit("openBagCount", self.openBagCount);
    visit("time", self.time_);
    visit("level", self.level_);
    visit("coins", self.coins_);
    visit("diamonds", self.diamonds_);
    visit("energy", self.energy_);
    visit("extraEnergy", self.extraEnergy_);
    visit("exp", self.exp);
    visit("fishCount", self.fishCount);
    visit("fishGoldCount", self.fishGoldCount);
    visit("fishCoins", self.fishCoins);
    visit("bulletBags", self.bulletBags_);
    visit("serverNumber", self.serverNumber_);
    visit("loginTime", self.loginTime_);
    visit("exitTime", self.exitTime_);
    visit("loginDays", self.loginDays_);
    visit("usageId", self.usageId_);
    visit("deviceInfoUploaded", self.deviceInfoUploaded);
    visit("deviceInfoSkipTime", self.deviceInfoSkipTime);
}

void DataClassUser::load(const Dictionary& section) {
    *this = DataClassUser();
    if (!section) {
        // Done for a new player only, so that loading a saved one does not announce the starting
        // diamonds again.
        KeyValueStore::shared().setInt(kInitDiamondCountKey, kStartingDiamonds);
        return;
    }
    visitNumbers(*this, [&](std::string_view key, auto& field) { readNumber(section[key], field); });
    // The list above has just read the previous run's value.
    onlineSeconds = 0;
    fishID_ = section["fishID"].text();
    userKey_ = section["userKey"].text();
    userName_ = section["userName"].text();
    giftCode_ = section["giftCode"].text();
    singleBulletIncome_ = section.ensureDictionary("singleBulletIncomeInfo");
    diamondUsage_ = section.ensureDictionary("diamondUsage");
    compensation_ = section.ensureArray("compensation");
}

Dictionary DataClassUser::wrapUserInfo() const {
    const Dictionary section{{"singleBulletIncomeInfo", singleBulletIncome_},
                             {"diamondUsage", diamondUsage_},
                             {"compensation", compensation_}};
    visitNumbers(*this, [&](std::string_view key, auto field) { section.set(key, numberText(field)); });
    const auto putIfSet = [&](std::string_view key, const std::string& text) {
        // A name that is not set gets no key at all.
        if (!text.empty()) section.set(key, text);
    };
    putIfSet("fishID", fishID_);
    putIfSet("userKey", userKey_);
    putIfSet("userName", userName_);
    putIfSet("giftCode", giftCode_);
    return section;
}

void DataClassUser::setCoins(long coins) {
    check(coins >= 0, "用户金币不为负");
    coins_ = coins;
}

bool DataClassUser::offsetCoins(long delta) { return offsetBalance(coins_, delta); }

void DataClassUser::setDiamonds(long diamonds) {
    check(diamonds >= 0, "用户金钻数量不为负");
    diamonds_ = diamonds;
}

bool DataClassUser::offsetDiamonds(long delta) { return offsetBalance(diamonds_, delta); }

void DataClassUser::setLevel(int level) {
    check(level >= 1, "用户等级 >= 1");
    level_ = level;
}

void DataClassUser::levelUpgrade() {
    const int needed = GameHelper::expNeededAtLevel(level_);
    // Takes one level per call: if a level needs 100, then 250 experience leaves 150, and another
    // call is needed to go on.
    if (exp < needed) return;
    exp -= needed;
    ++level_;
}

void DataClassUser::addEXP(int amount) { addIfPositive(exp, amount); }
void DataClassUser::addFish(int count) { addIfPositive(fishCount, count); }
void DataClassUser::addFishCoins(int coins) { addIfPositive(fishCoins, coins); }
void DataClassUser::addGoldFish(int count) { addIfPositive(fishGoldCount, count); }

int DataClassUser::getMaxMultiple() const {
    for (const auto& [fromLevel, multiple] : kMultipleSteps) {
        if (level_ >= fromLevel) return multiple;
    }
    return 1;
}

// The cap is only on the answer: 80 earned and 50 bought read as 100, and the other 30 are still
// there to spend.
float DataClassUser::getEnergy() const { return std::min(kMaxEnergy, energy_ + extraEnergy_); }

void DataClassUser::addEnergy(float amount, float cap) {
    // Bought energy counts when deciding whether there is room, but `cap` limits the earned part
    // alone. With 98 earned, none bought and a cap of 100, an amount of 10 is halved to 5 and cut
    // to 2.
    if (amount > 0 && energy_ + extraEnergy_ < cap) energy_ = std::min(energy_ + amount * EnergyScale, cap);
}

void DataClassUser::addExtraEnergy(float amount) { extraEnergy_ += std::max(amount, 0.0f); }

void DataClassUser::removeEnergy(float amount) {
    // Removing 30 from 20 bought and 50 earned leaves 0 and 40. Asking for more than there is
    // empties both without an error.
    const float fromExtra = std::min(amount, extraEnergy_);
    extraEnergy_ -= fromExtra;
    energy_ = std::max(energy_ - (amount - fromExtra), 0.0f);
}

void DataClassUser::offsetBulletBags(int delta) {
    bulletBags_ = std::max(saturatedSum(bulletBags_, delta), 0);
    addBulletNum = std::max(saturatedSum(addBulletNum, delta), 0);
    // Posted after both counts are updated, so observers that read them see the new values.
    if (delta != 0) postNotification(notice::kAddNewProp);
}

bool DataClassUser::setUserName(std::string_view name) { return setOnce(userName_, name); }
void DataClassUser::setFishID(std::string_view id) { setOnce(fishID_, id); }
void DataClassUser::setGiftCode(std::string_view code) { setOnce(giftCode_, code); }

void DataClassUser::updateLoginTime(long now) {
    if (now <= 0) return;
    // Off at each valid login; only the last branch, a login on the following day, turns it on
    // again.
    fortuneWheelEnabled = false;
    // The clock was set back. The run of days is lost, but the later login time is kept.
    if (now < loginTime_) {
        loginDays_ = 0;
        return;
    }
    const long previous = std::exchange(loginTime_, now);
    // Measured from the start of the previous login's day: from Monday 23:00 to Tuesday 01:00 is
    // 25 hours, a new day, though only 2 hours have passed.
    const long sinceMidnight = now - Clock::startOfDay(previous);
    // The very first login and repeats on the same day only note the time.
    if (previous == 0 || sinceMidnight < kDaySeconds) return;

    newLoginDay = true;
    // Wednesday 01:00 after a Monday login is 49 hours, so a day was missed. It still counts as a
    // new login day, but without the wheel.
    if (sinceMidnight > 2 * kDaySeconds) {
        loginDays_ = 0;
        return;
    }
    ++loginDays_;
    fortuneWheelEnabled = true;
    platform::Analytics::event("login_days");
}

void DataClassUser::addCompensationData(std::string_view data) {
    compensation_.append(Dictionary{{"date", localTimeStamp()}, {"data", data}});
}

}  // namespace lagoon
