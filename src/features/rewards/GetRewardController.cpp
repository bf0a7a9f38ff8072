#include "features/rewards/GetRewardController.h"

#include <algorithm>

#include "data/DataManager.h"
#include "features/rewards/ActivityInfo.h"
#include "foundation/codes/Notifications.h"
#include "net/HttpManager.h"

namespace lagoon {
namespace {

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
}

bool GetRewardController::isFirstPurchaseGiftWaiting() {
    const DataManager& data = DataManager::sharedManager();
    return data.getFirstPurchaseMade() != 0 && !data.getIsReceiveFirstPurchaseGift();
}

void GetRewardController::getRewardInfo() {
    number_ = isFirstPurchaseGiftWaiting() ? 1 : 0;
    info_.clear();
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
    }

    if (type != kActivities.back()) {
        getActivityInfo(*std::next(std::ranges::find(kActivities, type)));
        return;
    }
    postNotification(notice::kReshowGetRewardNumber);
    postNotification(notice::kActivityInfoGetFinished);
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
