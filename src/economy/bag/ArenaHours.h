#pragma once

namespace lagoon {

/// The seconds until the arena's next contest, from a local time of day; 0 while one is on. Contests run from
/// 11:30 to 13:30 and from 20:00 to 22:00.
constexpr int secondsUntilContest(int secondOfDay) {
    constexpr int kHour = 3600;
    constexpr int kDuration = 2 * kHour;
    constexpr int kStarts[]{11 * kHour + kHour / 2, 20 * kHour};
    for (const int start : kStarts) {
        if (secondOfDay < start) return start - secondOfDay;
        if (secondOfDay <= start + kDuration) return 0;
    }
    return 24 * kHour - secondOfDay + kStarts[0];
}

}  // namespace lagoon
