/*
 * Counts the collected badges, values the badge exchanges and puts together the data of the badge
 * wheel. badgeInfo holds the number of each badge, a list of the different ones and the number of
 * new ones; getBadgeCollectData creates these entries and has to run before they are changed. The
 * exchange values are derived from the counts in badgeChangeInfo and kept in badgeChangeValues_
 * until they are worked out again. The wheel data is drawn afresh on each call and not kept.
 */
#include "data/DataManager.h"
#include "data/StoredNumbers.h"
#include "data/gifts/GiftItem.h"
#include "engine/io/KeyValueStore.h"
#include "features/missions/DailyMission.h"
#include "foundation/codes/Notifications.h"

namespace lagoon {
namespace {

constexpr int kBadgeKinds = 16;

/// What one exchange is worth, for items 1 to 10.
constexpr std::array kExchangeBases{1.0f, 2.0f, 0.05f, 0.05f, 0.05f, 1.0f, 0.05f, 0.1f, 10.0f, 0.0f};
constexpr int kExchangeItems = kExchangeBases.size();

constexpr int kWheelSlots = 8;
constexpr int kWheelsPerDay = 10;
/// Diamonds for each spin; the first wheel of the day is cheaper.
constexpr std::array<int, kWheelSlots> kFirstWheelPrices{0, 10, 20, 20, 20, 20, 20, 20};
constexpr std::array<int, kWheelSlots> kLaterWheelPrices{10, 20, 30, 30, 30, 30, 30, 30};

std::string badgeKey(int badge) { return formatText("badge_%d", badge); }
std::string exchangeKey(int item) { return formatText("item_%d", item); }

// Shrinks the caller's own array, which the loops of both callers need in order to end. The pool
// must not be empty.
Value takeAny(const Array& pool) {
    const int index = Random::below(pool.size());
    Value taken = pool[index];
    pool.removeAt(index);
    return taken;
}

// Starts with all 16 kinds and throws out random ones until 8 different badges are left.
Array drawWheelBadges() {
    Array badges;
    for (int badge = 1; badge <= kBadgeKinds; ++badge) {
        badges.append(GiftItem{GiftItem::kBadgeBase + badge, 1, "badge"}.toDictionary());
    }
    while (badges.size() > kWheelSlots) takeAny(badges);
    return badges;
}

// Gives the slots 0 to 7 in random order, each of them once.
Array drawWinningOrder() {
    Array slots;
    for (int slot = 0; slot < kWheelSlots; ++slot) slots.append(StringFromIntValue(slot));
    Array order;
    while (!slots.empty()) order.append(takeAny(slots));
    return order;
}

}  // namespace

void DataManager::getBadgeCollectData() {
    badgeInfo.ensureArray("data");
    const Dictionary counts = badgeInfo.ensureDictionary("badgesCount");
    // Adding 0 changes no number, so this may run on every load and before every new badge.
    for (int badge = 1; badge <= kBadgeKinds; ++badge) addToCount(counts, badgeKey(badge), 0);
    addToCount(badgeInfo, "newBadges", 0);
}

void DataManager::addOneBadgeCollect(int badge, bool skipDailyMission) {
    if (!skipDailyMission)
        DailyMission::getInstance().dailyMissionMadeProgress(DailyMission::MissionType::GetBadge, 1);
    getBadgeCollectData();
    const std::string key = badgeKey(badge);
    addToCount(badgeInfo["badgesCount"].dictionary(), key, 1);
    const Array collected = badgeInfo["data"].array();
    // The list names each badge once and the count holds the copies: a second badge 3 raises the
    // count of "badge_3" but adds nothing here.
    if (!collected.contains(key)) collected.append(key);
    setNewAddBadge(getNewAddBadge() + 1);
}

int DataManager::getNewAddBadge() const { return IntValueFromString(badgeInfo["newBadges"]); }

void DataManager::setNewAddBadge(int count) {
    badgeInfo.set("newBadges", StringFromIntValue(count));
    postNotification(notice::kAddNewBadge);
}

void DataManager::getBadgeChangeData() {
    // Fills in the start values only when there is no entry at all.
    if (!badgeChangeInfo.empty()) return;
    for (int item = 1; item <= kExchangeItems; ++item) badgeChangeInfo.set(exchangeKey(item), "-1");
}

void DataManager::updateValueOfBadgeChangedItem() {
    badgeChangeValues_.clear();
    for (int item = 1; item <= kExchangeItems; ++item) {
        // The stored count starts at -1.
        const float exchanges =
            static_cast<float>(IntValueFromString(badgeChangeInfo[exchangeKey(item)])) + 1;
        // With the start value of -1 the product is 0. A stored 3 for item 3 gives 0.05 * 4 = 0.2.
        badgeChangeValues_.append(StringFromFloatValue(kExchangeBases[item - 1] * exchanges));
    }
}

Array DataManager::valueOfBadgeChangedItem() {
    // Later changes of the counts show only after updateValueOfBadgeChangedItem has run.
    if (badgeChangeValues_.empty()) {
        getBadgeChangeData();
        updateValueOfBadgeChangedItem();
    }
    return badgeChangeValues_;
}

Dictionary DataManager::getBadgeLotteryData() const {
    const int wheelsLeft = KeyValueStore::shared().getInt("draw_badge_surplus_counts");
    Array prices;
    // All 10 wheels left means that none was used today, so the cheaper row applies: 130 diamonds
    // for all eight spins instead of 210.
    for (const int price : wheelsLeft == kWheelsPerDay ? kFirstWheelPrices : kLaterWheelPrices) {
        prices.append(StringFromIntValue(price));
    }
    // Two calls give different badges and a different order, so the caller has to keep one result
    // for the whole wheel.
    return {{"badge", drawWheelBadges()},
            {"selected", drawWinningOrder()},
            {"counts", StringFromIntValue(wheelsLeft)},
            {"max_counts", StringFromIntValue(kWheelsPerDay)},
            {"diamond", prices}};
}

}  // namespace lagoon
