/*
 * Turns an activity's reply into a list of entries once, at construction; the queries then filter
 * or count that list and do not change it.
 */
#include "features/rewards/ActivityInfo.h"

#include <algorithm>
#include <iterator>

#include "foundation/Constants.h"
#include "foundation/text/ValueText.h"

namespace lagoon {

// The enum's value is the index, so the order of phpAddress must match ActivityType.
std::string_view activityName(ActivityType type) { return phpAddress.at(static_cast<int>(type)); }

int ActivityEntry::number(std::string_view key) const { return IntValueFromString(fields[key]); }

ActivityInfo::ActivityInfo(std::string_view text) : ServerReply(text) {
    for (const Value& entry : data()["list"].array()) {
        // The number is cast unchecked; an unknown status counts as unclaimed but not as
        // claimable.
        const auto status = static_cast<ActivityStatus>(IntValueFromString(entry["status"]));
        entries_.push_back({static_cast<int>(entries_.size()), status, entry.dictionary()});
    }
}

std::vector<ActivityEntry> ActivityInfo::unclaimed() const {
    std::vector<ActivityEntry> open;
    // Expired and unreached entries stay in. The copies keep their index from the full list, which
    // can differ from their place here.
    std::ranges::copy_if(entries_, std::back_inserter(open),
                         [](const ActivityEntry& entry) { return entry.status != ActivityStatus::Received; });
    return open;
}

int ActivityInfo::claimableCount() const {
    return static_cast<int>(std::ranges::count_if(entries_, &ActivityEntry::isClaimable));
}

int ActivityInfo::number(std::string_view key) const { return IntValueFromString(data()[key]); }

}  // namespace lagoon
