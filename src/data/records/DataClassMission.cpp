/*
 * Counts the timed missions done today and keeps the time of the last one. The count belongs to
 * todayMissionDate, and getTodayMissionCount() clears it when the local date has moved on;
 * increaseTodayMissionCount() does not look at the date.
 */
#include "data/records/DataClassMission.h"

#include "foundation/text/ValueText.h"

namespace lagoon {

int getDate(long time) {
    const LocalTime local = Clock::toLocal(time);
    // Year before month before day makes later dates larger numbers, so they can be compared with
    // <.
    return local.year * 10000 + local.month * 100 + local.day;
}

void DataClassMission::load(const Dictionary& section) {
    lastDate = LongValueFromString(section["last_date"], 0);
    todayMissionDate = section ? IntValueFromString(section["today_mission_date"]) : getDate(Clock::now());
    todayMissionCount = IntValueFromString(section["today_mission_count"]);
}

Dictionary DataClassMission::wrapData() const {
    return {{"last_date", std::to_string(lastDate)},
            {"today_mission_date", StringFromIntValue(todayMissionDate)},
            {"today_mission_count", StringFromIntValue(todayMissionCount)}};
}

int DataClassMission::getTodayMissionCount() {
    // A clock set back gives a smaller date and so keeps the count.
    if (const int today = getDate(Clock::now()); todayMissionDate < today) {
        todayMissionDate = today;
        todayMissionCount = 0;
    }
    return todayMissionCount;
}

}  // namespace lagoon
