#include "features/rewards/GetRewardController.h"

#include <algorithm>

#include "data/DataManager.h"
#include "features/rewards/ActivityInfo.h"
#include "foundation/codes/Notifications.h"
#include "foundation/text/ValueText.h"
#include "net/HttpManager.h"

namespace lagoon {
namespace {

constexpr std::string_view kClockTimer = "clock";
constexpr float kClockInterval = 1;
constexpr long kDaySeconds = 86400;

/// Privilege cards pay once a day, and the activity record counts their days in UTC.
long cardDay() { return Clock::now() / kDaySeconds; }

/// When a claimable gift stops being claimable by itself: a level deal's end, or a privilege card's.
std::optional<UnixTime> deadlineOf(const ActivityEntry& entry) {
    const long own = LongValueFromString(entry.fields["intime"], 0);
    const long term = LongValueFromString(entry.fields["goods_info"]["intime"], 0);
    if (own > 0) return own;
    if (term > 0) return term;
    return std::nullopt;
}

// Keeps what other screens need to know of an activity where they can read it without parsing it.
void noteMilestones(const ActivityInfo& info) {
    DataClassUserDefault& store = DataManager::sharedManager().userDefault;
    if (info.data()["type"].text() == activityName(ActivityType::Sign)) {
        store.setValueForKey("con_sign_times", info.number("con_sign_times"));
    }
    for (const ActivityEntry& entry : info.entries()) {
        if (entry.status != ActivityStatus::Expired) continue;
        store.setValueForKey(formatText("%s_isTimeOut", entry.fields["name_en"].text()), true);
    }
}

}  // namespace

GetRewardController::GetRewardController() {
    observe(notice::kRewardNumIncrease, [this](const Value& reason) { onNumberIncrease(reason); });
    observe(notice::kRewardNumDecrease, [this] { onNumberDecrease(); });
    schedule(kClockTimer, kClockInterval, [this] { recountWhenTheClockSaysSo(); });
}

bool GetRewardController::isFirstPurchaseGiftWaiting() {
    const DataManager& data = DataManager::sharedManager();
    return data.getFirstPurchaseMade() != 0 && !data.getIsReceiveFirstPurchaseGift();
}

void GetRewardController::getRewardInfo() {
    number_ = isFirstPurchaseGiftWaiting() ? 1 : 0;
    info_.clear();
    counted_ = true;
    countedDay_ = cardDay();
    firstDeadline_.reset();
    getActivityInfo(kActivities.front());
}

void GetRewardController::getSingleActivityInfo(ActivityType type) {
    if (type == ActivityType::None) return;
    HttpManager::sharedManager().getActivityInfo(activityName(type), [type](const std::string& reply) {
        if (!setInfo(type, reply)) info_.push_back({type, reply});
    });
}

bool GetRewardController::setInfo(ActivityType type, std::string_view reply) {
    const auto cached = std::ranges::find(info_, type, &ActivityReplyEntry::index);
    if (cached == info_.end()) return false;
    cached->data = reply;
    return true;
}

void GetRewardController::getActivityInfo(ActivityType type) {
    HttpManager::sharedManager().getActivityInfo(
        activityName(type), guard([this, type](const std::string& reply) { getResponse(reply, type); }));
}

void GetRewardController::getResponse(const std::string& reply, ActivityType type) {
    if (std::ranges::count(info_, type, &ActivityReplyEntry::index) > 0) return;
    info_.push_back({type, reply});

    const ActivityInfo info(reply);
    if (!info.isLegal()) return;
    if (info.reportsNoError()) {
        number_ += info.claimableCount();
        noteMilestones(info);
        noteDeadlines(info);
    }

    if (type != kActivities.back()) {
        getActivityInfo(*std::next(std::ranges::find(kActivities, type)));
        return;
    }
    postNotification(notice::kReshowGetRewardNumber);
    postNotification(notice::kActivityInfoGetFinished);
}

void GetRewardController::noteDeadlines(const ActivityInfo& info) {
    // A deadline that has passed already is the record's to judge; waiting for it again would count every
    // second.
    for (const ActivityEntry& entry : info.entries()) {
        const std::optional<UnixTime> deadline = entry.isClaimable() ? deadlineOf(entry) : std::nullopt;
        if (!deadline || *deadline < Clock::now()) continue;
        if (!firstDeadline_ || *deadline < *firstDeadline_) firstDeadline_ = deadline;
    }
}

// The record decides at each reading what the clock has made of its gifts, so a new count is all it takes.
void GetRewardController::recountWhenTheClockSaysSo() {
    if (!counted_) return;
    const bool deadlinePassed = firstDeadline_ && Clock::now() > *firstDeadline_;
    if (deadlinePassed || cardDay() != countedDay_) getRewardInfo();
}

void GetRewardController::onNumberIncrease(const Value& reason) {
    if (reason.isNone()) return;
    if (reason.text() != "firstPurchase") {
        getRewardInfo();
    } else if (isFirstPurchaseGiftWaiting()) {
        ++number_;
        postNotification(notice::kReshowGetRewardNumber);
    }
}

void GetRewardController::onNumberDecrease() {
    number_ = std::max(0, number_ - 1);
    postNotification(notice::kReshowGetRewardNumber);
}

}  // namespace lagoon
