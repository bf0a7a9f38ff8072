/*
 * Turns a list of gifts into changes of the player's data and works out the free coins due after a
 * break. saveGiftData walks the list, and grant picks what to change by the range the item's code
 * falls in; the item is then reported to the analytics. Coins and diamonds also post a note so
 * that listeners learn of the new balance. The free coins are only calculated here, from the
 * stored exit time and the present balance.
 */
#include "data/DataManager.h"
#include "data/gifts/GiftItem.h"
#include "foundation/Constants.h"
#include "foundation/codes/CardCode.h"
#include "foundation/helper/GameHelper.h"
#include "platform/Analytics.h"

namespace lagoon {
namespace {

constexpr int kGiftSource = 1;  // for the analytics
constexpr long kFreeCoinsCeiling = GameHelper::kFreeCoinCeiling;
constexpr long kHoursToCeiling = 6;

bool within(int code, int first, int last) { return code >= first && code <= last; }

/// Baits and bait cards share their codes.
bool isCard(const GiftItem& item) {
    // Only from 300 to 399 does the kind decide; in the other ranges the code is enough.
    return within(item.code, 101, 299) || within(item.code, 900, 999) ||
           (within(item.code, 300, 399) && item.kind == "card");
}

// Also answers yes for a card with a code from 300 to 399, so grant has to ask isCard first.
bool isProp(const GiftItem& item) {
    return within(item.code, 0, 100) || within(item.code, 300, 399) || within(item.code, 500, 599) ||
           item.code == GiftItem::kEngineOil;
}

void grantDiamonds(int count, std::string_view reason) {
    DataManager& data = DataManager::sharedManager();
    data.offsetUserDiamonds(count);
    GameHelper::postUpdateDiamondNote();
    // An empty reason still changes the balance but leaves no entry in the diamond usage.
    if (!reason.empty()) data.user.addDiamondUsage(false, count, reason);
}

void grant(const GiftItem& item, std::string_view reason) {
    DataManager& data = DataManager::sharedManager();
    if (isCard(item)) {
        data.prop.addCardInTemp(item.code, item.count);
    } else if (isProp(item)) {
        data.prop.addPropsWithType(item.code, item.count);
    } else if (within(item.code, GiftItem::kBadgeBase, GiftItem::kBadgeBase + 99)) {
        // The badge number is the offset from the base: kBadgeBase + 3 adds one badge 3, whatever
        // the count. Passing false lets it count towards the daily mission.
        data.addOneBadgeCollect(item.code - GiftItem::kBadgeBase, false);
    } else if (within(item.code, GiftItem::kSuperWeaponBase, GiftItem::kSuperWeaponBase + 99)) {
        data.setSuperWeaponAvailable(SuperWeaponType{item.code - GiftItem::kSuperWeaponBase});
    } else if (item.code == GiftItem::kCoins) {
        data.offsetUserCoins(item.count);
        GameHelper::postUpdateCoinNote();
    } else if (item.code == GiftItem::kDiamonds) {
        grantDiamonds(item.count, reason);
    } else if (item.code == GiftItem::kBulletBags) {
        data.user.offsetBulletBags(item.count);
    } else if (item.code == GiftItem::kExperience) {
        data.addEXP(item.count);
    }
}

}  // namespace

void GameHelper::saveGiftData(const Array& list, std::string_view reason) {
    for (const GiftItem& item : giftItems(list)) {
        // New weapons are neither granted nor reported here.
        if (item.kind == "newWeapon") continue;
        grant(item, reason);
        platform::Analytics::bonus(formatText("prop_use_%d", propNumberOfCard(item.code)), item.count, 0,
                                   kGiftSource);
    }
}

std::string GameHelper::getMessageWithGiftArray(const Array& list, bool /*unused*/) {
    return formatStringByKey("rank_get_gift", list.size());
}

int getCoinsWillGive() {
    const DataClassUser& user = DataManager::sharedManager().user;
    if (user.getExitTime() <= 0) return 0;
    // A clock that was set back gives 0 hours instead of a negative number. Only whole hours
    // count: 7199 seconds are 1 hour.
    const long hours = std::max<long>(Clock::now() - user.getExitTime(), 0) / 3600;
    const long accrued = hours >= kHoursToCeiling ? kFreeCoinsCeiling : hours * GameHelper::kFreeCoinsPerHour;
    // Gives no more than what is lacking to the ceiling, and 0 when the balance is already at or
    // above it.
    return static_cast<int>(std::clamp(kFreeCoinsCeiling - user.getCoins(), 0L, accrued));
}

int GameHelper::getActvityTypeByName(std::string_view name) {
    const auto found = std::ranges::find(phpAddress, name);
    return found == phpAddress.end() ? 0 : static_cast<int>(found - phpAddress.begin());
}

}  // namespace lagoon
