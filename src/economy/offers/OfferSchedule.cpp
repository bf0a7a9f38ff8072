/*
 * Decides from a player's history whether an offer is due, and formats a number of seconds as a
 * clock. Both functions work on their arguments alone, so the caller supplies the current time.
 */
#include "economy/offers/OfferSchedule.h"

#include <algorithm>

#include <fmt/format.h>

namespace lagoon {
namespace {

constexpr std::int64_t kDaySeconds = 86400;
constexpr int kLongestWaitDays = 3;
constexpr int kMostAppearances = 6;

}  // namespace

bool isOfferDue(const OfferHistory& history, std::int64_t now) {
    if (history.hasPaid) {
        const int days = history.appearances == 0 ? 1 : 2;
        // Without the zero test an unnoted payment would seem decades old and the offer would be
        // due at once.
        return history.firstPaymentTime != 0 && now - history.firstPaymentTime > days * kDaySeconds;
    }
    if (history.appearances <= 0 || history.appearances >= kMostAppearances) return false;
    // After 2 appearances the wait is 172800 s; after 5 it is held at 3 days, 259200 s.
    return now - history.lastOfferEnd >= std::min(history.appearances, kLongestWaitDays) * kDaySeconds;
}

// 90061 seconds are 25 h 1 min 1 s and give "01:01:01".
std::string countdownText(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace lagoon
