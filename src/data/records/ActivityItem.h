#pragma once

#include "data/records/DataClassRunActivity.h"
#include "foundation/text/ValueText.h"

// The items in the "list" of an activity or of the special offers; the daily chests have the same "status".

namespace lagoon::activity {

inline ActivityStatus statusOf(const Value& item) {
    return ActivityStatus{IntValueFromString(item["status"])};
}

inline void setStatus(const Value& item, ActivityStatus status) {
    item.dictionary().set("status", StringFromIntValue(static_cast<int>(status)));
}

/// Gives `status` to every item that `qualifies`, and answers whether any did.
bool setStatusWhere(const Dictionary& data, ActivityStatus status, auto qualifies) {
    bool changed = false;
    for (const Value& item : data["list"].array()) {
        if (!item.isDictionary() || statusOf(item) == status || !qualifies(item)) continue;
        setStatus(item, status);
        changed = true;
    }
    return changed;
}

/// Whether an item is open although its time is up.
inline bool isOverdue(const Value& item) {
    return statusOf(item) == ActivityStatus::Receivable &&
           LongValueFromString(item["intime"], 0) < Clock::now();
}

}  // namespace lagoon::activity
