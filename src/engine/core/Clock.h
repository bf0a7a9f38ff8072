#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// Seconds since the start of 1970, UTC.
using UnixTime = std::int64_t;

/// A moment on the local calendar.
struct LocalTime {
    int year = 1970;
    int month = 1;  ///< 1 to 12
    int day = 1;    ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0;  ///< 0 is Sunday
    int yearDay = 0;  ///< 0 is 1 January

    bool sameDateAs(const LocalTime& other) const {
        return year == other.year && month == other.month && day == other.day;
    }
};

/// The wall clock: the one door through which the date comes in, so that a script can set it.
struct Clock {
    static UnixTime now();
    /// The same, with the fraction of the second.
    static double preciseNow();

    static LocalTime toLocal(UnixTime time);
    /// Fields out of range carry over (day 32 is in the next month); weekday and yearDay are ignored.
    static UnixTime fromLocal(const LocalTime& time);
    /// The local midnight with which the day of `time` began.
    static UnixTime startOfDay(UnixTime time);

    /// Replaces the system's clock; an empty source brings it back.
    static void setSource(std::function<double()> source);
};

}  // namespace engine
