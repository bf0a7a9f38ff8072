/*
 * Reads the time from a replaceable source, or from the system clock when none is set, and
 * converts between Unix time and the local calendar through the C library. Both now and startOfDay
 * build on the other methods, so a replaced source and the local time zone rules carry through.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/Ref.h"

namespace engine {
namespace {

constexpr int kFirstCalendarYear = 1900;

std::function<double()>& source() {
    static Immortal<std::function<double()>> instance;
    return *instance;
}

}  // namespace

// Floor rather than a plain cast, which would round towards zero: -0.5 belongs to second -1, not
// 0.
UnixTime Clock::now() { return static_cast<UnixTime>(std::floor(preciseNow())); }

double Clock::preciseNow() {
    if (source()) return source()();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

LocalTime Clock::toLocal(UnixTime time) {
    const std::time_t seconds = time;
    std::tm fields{};
    // A time the C library cannot convert comes back as the default LocalTime, 1 January 1970.
    if (!localtime_r(&seconds, &fields)) return {};
    return {.year = fields.tm_year + kFirstCalendarYear,
            .month = fields.tm_mon + 1,
            .day = fields.tm_mday,
            .hour = fields.tm_hour,
            .minute = fields.tm_min,
            .second = fields.tm_sec,
            .weekday = fields.tm_wday,
            .yearDay = fields.tm_yday};
}

UnixTime Clock::fromLocal(const LocalTime& time) {
    // With tm_isdst at -1, mktime itself works out whether daylight saving applies on that date.
    std::tm fields{.tm_sec = time.second,
                   .tm_min = time.minute,
                   .tm_hour = time.hour,
                   .tm_mday = time.day,
                   .tm_mon = time.month - 1,
                   .tm_year = time.year - kFirstCalendarYear,
                   .tm_isdst = -1};
    return std::mktime(&fields);
}

UnixTime Clock::startOfDay(UnixTime time) {
    const LocalTime local = toLocal(time);
    // Goes through the calendar instead of subtracting whole days of 86400 seconds, because a
    // local day may last 23 or 25 hours.
    return fromLocal({.year = local.year, .month = local.month, .day = local.day});
}

void Clock::setSource(std::function<double()> replacement) { source() = std::move(replacement); }

}  // namespace engine
