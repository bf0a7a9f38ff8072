#include "data/records/DataClassUser.h"
#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

/// The day of the best-shot ranking begins at this local hour.
constexpr int kIncomeDayHour = 10;

UnixTime incomeDayBoundary(LocalTime day, int daysLater) {
    return Clock::fromLocal({day.year, day.month, day.day + daysLater, kIncomeDayHour});
}

}  // namespace

int DataClassUser::maxIncome(std::string* key) const {
    const LocalTime today = Clock::toLocal(Clock::now());
    const UnixTime start = incomeDayBoundary(today, today.hour < kIncomeDayHour ? -1 : 0);
    const UnixTime end = incomeDayBoundary(today, 1);
    int best = 0;
    for (const auto& [time, income] : singleBulletIncome_) {
        const long shotTime = LongValueFromString(time, 0);
        const int coins = IntValueFromString(income);
        if (shotTime <= start || shotTime >= end || coins < best) continue;
        best = coins;
        if (key) *key = time;
    }
    return best;
}

void DataClassUser::addCoinsForSingleBullet(int coins) {
    if (coins < maxIncome()) return;
    // Only the best is ever read, and without a server nothing else would thin these out.
    resetSingleBulletIncome();
    singleBulletIncome_.set(std::to_string(Clock::now()), StringFromIntValue(coins));
}

void DataClassUser::resetSingleBulletIncome() {
    std::string key;
    const int best = maxIncome(&key);
    singleBulletIncome_.clear();
    if (best > 0) singleBulletIncome_.set(key, StringFromIntValue(best));
}

}  // namespace lagoon
