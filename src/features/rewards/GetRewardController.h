#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/DataClassRunActivity.h"
#include "features/rewards/ActivityInfo.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// The latest reply for one activity.
struct ActivityReplyEntry {
    ActivityType index;
    std::string data;
};

/// Counts the rewards that can be claimed now, for the top bar, and caches the activities' replies for the
/// reward panel. The count and the cache belong to the process; an instance keeps the count in step with
/// "REWARD_NUM_INCREASE" and "REWARD_NUM_DECREASE", and announces it with "RESHOW_GET_REWARD_NUMBER".
/// Once it has counted, it counts again by itself when the clock changes what is claimable: when a counted
/// gift runs out of time, and when the day of the privilege cards turns (also backwards).
class GetRewardController : public Owner {
public:
    GetRewardController();

    static int getNumber() { return number_; }
    static void setNumber(int number) { number_ = number; }

    /// Counts afresh and refills the cache, then posts "ACTIVITY_INFO_GET_FINISHED". A bad reply ends the
    /// count where it stands, unannounced.
    void getRewardInfo();
    /// Brings one cached reply up to date without counting.
    static void getSingleActivityInfo(ActivityType type);

    static const std::vector<ActivityReplyEntry>& getInfo() { return info_; }
    /// Replaces a cached reply; answers false, and adds nothing, when there is none for that activity.
    static bool setInfo(ActivityType type, std::string_view reply);
    /// Replaces the whole cache. An empty one makes the next reward panel wait for a full count.
    static void setInfo(std::vector<ActivityReplyEntry> info) { info_ = std::move(info); }

    /// Whether the first purchase has been made and its gift is still to be collected.
    static bool isFirstPurchaseGiftWaiting();

private:
    void getActivityInfo(ActivityType type);
    void getResponse(const std::string& reply, ActivityType type);
    void onNumberIncrease(const Value& reason);
    void onNumberDecrease();
    void noteDeadlines(const ActivityInfo& info);
    void recountWhenTheClockSaysSo();

    bool counted_ = false;
    long countedDay_ = 0;
    std::optional<UnixTime> firstDeadline_;  // The soonest end of a claimable gift.

    static inline int number_ = 0;
    static inline std::vector<ActivityReplyEntry> info_;
};

}  // namespace lagoon
