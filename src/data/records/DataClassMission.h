#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The local date of a unix time, as the number YYYYMMDD.
int getDate(long time);

/// When the last timed mission ended, and how many have been done today.
class DataClassMission {
public:
    void load(const Dictionary& section);
    Dictionary wrapData() const;

    /// Starts from 0 again on a new day.
    int getTodayMissionCount();
    void increaseTodayMissionCount() { ++todayMissionCount; }

    long lastDate = 0;  ///< Unix time.
    int todayMissionDate = 0;
    int todayMissionCount = 0;
};

}  // namespace lagoon
