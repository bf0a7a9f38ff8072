#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/DataClassRunActivity.h"
#include "net/ServerReply.h"

namespace lagoon {

/// Every activity, in the order in which they are counted and listed.
inline constexpr std::array kActivities{ActivityType::LevelLimit,   ActivityType::Sign,
                                        ActivityType::GrowPlan,     ActivityType::Charge,
                                        ActivityType::SpecialRight, ActivityType::LevelGift};

/// The name by which the server client knows an activity; empty for None.
std::string_view activityName(ActivityType type);

/// One gift of an activity.
struct ActivityEntry {
    int index = 0;  ///< Its place in the list.
    ActivityStatus status = ActivityStatus::NotReached;
    Dictionary fields;

    bool isClaimable() const { return status == ActivityStatus::Receivable; }
    /// What the gift is claimed by: a day, a level, an amount or a card's name.
    const std::string& subType() const { return fields["sub_type"].text(); }
    Array content() const { return fields["content"].array(); }
    int number(std::string_view key) const;
};

/// An activity's reply, read. Any text is safe to give it, and a bad one has no entries.
class ActivityInfo : public ServerReply {
public:
    explicit ActivityInfo(std::string_view text = {});

    const std::vector<ActivityEntry>& entries() const { return entries_; }
    /// The entries that have not been claimed yet.
    std::vector<ActivityEntry> unclaimed() const;
    int claimableCount() const;
    /// A field of the activity as a whole.
    int number(std::string_view key) const;

private:
    std::vector<ActivityEntry> entries_;
};

}  // namespace lagoon
