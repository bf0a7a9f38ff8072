/*
 * Holds the table of what a full set of badges can buy, and derives limits, locks, bonuses and
 * texts from it. Levels count from 0 and are saved as text under keys such as item_3. A purchase
 * goes through buy, which checks first, then raises the level and takes the badges, and only after
 * that updates the values and tells the listeners.
 */
#include "features/badges/ExchangeItems.h"

#include <array>
#include <limits>

#include "data/DataManager.h"
#include "features/badges/Badges.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/ValueText.h"
#include "platform/Analytics.h"

namespace lagoon::exchange {
namespace {

constexpr int kNoLimit = std::numeric_limits<int>::max();

// clang-format off
constexpr std::array<Item, kItems> kTable{{
    {"badgecannon.png",      "exchangeCannon",     "badge_change_gun",        13, 0},
    {"badge_whiteshark.png", "exchangeWhiteShark", "badge_change_shark",      5,  0, 72, "unlock_shark_time"},
    {"badgeenergy.png",      "exchangeEnerger",    "badge_change_gas",        5,  5, 57, "unlock_energy"},
    {"badgegoldjs.png",      "exchangeGoldJS",     "badge_change_gold_fish",  5,  5, 71, "unlock_gold_fish"},
    {"badgelv.png",          "exchangeExp",        "badge_change_exp",        5,  5, 65, "unlock_exe"},
    {"badgecoin.png",        "exchangeCoin",       "badge_change_gold",       5,  5, 70, "unlock_save_coins"},
    {"badgejingsha.png",     "exchangeJS",         "badge_change_whileshark", 5,  5, 67, "unlock_biue_fish"},
    {"badgespeed.png",       "exchangeSpeed",      "badge_change_bullet",     5,  10},
    {"adward_100diabg.png",  "exchangeGem",        "badge_change_gem",        kNoLimit, 0},
    {"adward_100diabg.png",  "",                   "badge_change_wait",       kNoLimit, 0},
}};
// clang-format on

std::string keyOf(int number) { return formatText("item_%d", number); }

bool isItem(int number) { return number >= 1 && number <= kItems; }

}  // namespace

const Item& item(int number) {
    // A number outside 1 to 10 falls back to the last row, which has no text key.
    return check(isItem(number), "no such exchange item") ? kTable[number - 1] : kTable.back();
}

int levelOf(int number) {
    DataManager& data = DataManager::sharedManager();
    data.getBadgeChangeData();
    return IntValueFromString(data.badgeChangeInfo[keyOf(number)]);
}

// The first purchase gives level 0, so a limit of 5 is reached at level 4.
bool isMaxed(int number) { return levelOf(number) >= item(number).limit - 1; }

bool isLocked(int number) {
    const int content = item(number).content;
    // Reaching the unlocking level exactly is enough, and content 0 asks for no level.
    return content != 0 &&
           DataManager::sharedManager().getUserLevel() < GameHelper::levelToUnlockContent(content);
}

// A step of 5 gives 5 at level 0 and 15 at level 2; level -1 gives 0.
int bonusAt(int number, int level) { return (level + 1) * item(number).step; }

std::string itemMessageByIndex(int number, int level, Message type) {
    logDebug("current index:%d, level:%d, type:%d", number, level, static_cast<int>(type));
    if (!isItem(number) || item(number).textKey.empty()) return {};
    const Item& row = item(number);
    const std::string stem(row.textKey);
    if (type == Message::MaximumReached) {
        // The text key exchangeCoin, for one, leads to exchangeCoinSorry here; an item without a
        // limit has no such text.
        return row.limit == kNoLimit ? std::string() : GameHelper::getStringByKey(stem + "Sorry");
    }
    const std::string key = type == Message::Done ? stem + "Done" : stem;
    if (row.step == 0) return GameHelper::getStringByKey(key);
    // The saving is offered by its step, and confirmed by its percentage.
    const bool byStep = number == kCoinSaving && type == Message::Description;
    // Coin saving at level 1 is described with 2 and confirmed with 10.
    return GameHelper::formatStringByKey(key, byStep ? level + 1 : bonusAt(number, level));
}

bool buy(int number) {
    // Checking for the full set here means that each kind has a badge to give up below.
    if (!badges::hasFullSet() || isMaxed(number)) return false;
    DataManager& data = DataManager::sharedManager();
    const int level = levelOf(number) + 1;
    data.badgeChangeInfo.set(keyOf(number), StringFromIntValue(level));
    for (int kind = 1; kind <= badges::kKinds; ++kind) badges::setBadgeCollect(kind, 1);
    // The event counts from 1: a first purchase has level 0 and is sent as 1.
    platform::Analytics::event(
        "change_badge", formatText("%s-%d", GameHelper::getStringByKey(item(number).labelKey), level + 1));
    data.updateValueOfBadgeChangedItem();
    // Posted last, so that listeners find the new level and the smaller badge counts already in
    // place.
    postNotification(notice::kBadgeChangeToItem);
    return true;
}

}  // namespace lagoon::exchange
