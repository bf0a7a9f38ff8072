#pragma once

#include <cstdint>
#include <string>

namespace lagoon {

/// What decides when a player is next shown the special offer. Times are unix seconds.
struct OfferHistory {
    int appearances = 0;
    bool hasPaid = false;
    std::int64_t firstPaymentTime = 0;  ///< 0 while it is not yet noted.
    std::int64_t lastOfferEnd = 0;
};

/// A paying player waits a day from the first payment, or two once an offer has appeared. Anybody else waits
/// a day for each past offer, three at most, and is left alone after six. Their first offer never comes
/// by the clock: it is earned by catching whales.
bool isOfferDue(const OfferHistory& history, std::int64_t now);

/// "01:02:05". Whole days are left out.
std::string countdownText(int seconds);

}  // namespace lagoon
