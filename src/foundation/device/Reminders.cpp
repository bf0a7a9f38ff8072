// GameHelper: the alarms that call the player back, and the coins that wait for them.

#include "data/DataManager.h"
#include "data/gifts/GiftItem.h"
#include "foundation/device/LocalNotificationAdaptor.h"
#include "foundation/helper/GameHelper.h"
#include "net/CoinInfoUploader.h"
#include "net/HttpManager.h"
#include "net/ServerReply.h"

namespace lagoon {
namespace {

constexpr std::string_view kNewPlayerReminderKey = "reminder_for_new_player_gift_setted";
constexpr std::string_view kSignReminderKey = "reminder_for_sign_gift_setted";
constexpr int kChallengeBuilding = 8;
constexpr int kSecondsPerHour = 3600;

DataClassUserDefault& flags() { return DataManager::sharedManager().userDefault; }

/// The days of the sign-in gifts, counted from 0 and joined by commas.
std::string daysOf(const Array& gifts) {
    // Sub-types 1, 2 and 5 give the text 0,1,4, and an empty list gives an empty text. The number
    // is widened before 1 is taken off, so that even the smallest int cannot overflow.
    std::vector<std::int64_t> days;
    for (const Value& gift : gifts) days.push_back(std::int64_t{IntValueFromString(gift["sub_type"])} - 1);
    return fmt::format("{}", fmt::join(days, ","));
}

}  // namespace

void GameHelper::giveCoins() {
    enableReminderForGiveCoins(false, "");
    // Taken once, so that the balance and the uploader get the same amount.
    const int coins = getCoinsWillGive();
    DataManager::sharedManager().offsetUserCoins(coins);
    CoinInfoUploader::getInstance().appendCoinInfo(CoinInfoUploader::CoinInfoType::FreeCoins, coins);
}

void GameHelper::willGiveCoins() {
    const DataManager& data = DataManager::sharedManager();
    if (!data.isLoaded()) return;
    const long missing = kFreeCoinCeiling - data.getUserCoins();
    if (missing <= 0) return;

    // Rounds up to whole hours, as a part of an hour would fall short of the missing coins. At 50
    // coins an hour, say, 120 missing coins make (120 + 49) / 50 = 3 hours. They count from the
    // time of exit, not from now.
    const long hours = (missing + kFreeCoinsPerHour - 1) / kFreeCoinsPerHour;
    const LocalTime due = Clock::toLocal(data.user.getExitTime() + hours * kSecondsPerHour);
    // The minute may come to 60; the activity carries it into the hour.
    enableReminderForGiveCoins(true, formatText("%d,%d,%d", missing, due.hour, due.minute + 1));
}

void GameHelper::enableReminderForGiveCoins(bool on, std::string_view text) {
    LocalNotificationAdaptor::enableLocalNoteForGiveCoins(on, text);
}

void GameHelper::enableReminderForNewPlayerGift(bool on) {
    // The flag makes repeated calls with true harmless: the alarm is requested the first time, and
    // later ones end here. Turning off skips this test and leaves the flag set.
    if (on && flags().getBoolValueForKey(kNewPlayerReminderKey)) return;
    if (on) flags().setValueForKey(kNewPlayerReminderKey, true);
    const int days = flags().getIntValueForKey("onlinerewards_open_days");
    LocalNotificationAdaptor::enableLocalNoteForNewPlayerGift(on, days);
}

void GameHelper::enableReminderForSignGift(bool on) {
    if (on && flags().getBoolValueForKey(kSignReminderKey)) return;
    // The days come from the server, so the alarm is set later, in the callback. It captures only
    // the bool, by value, and so does not depend on this call's frame.
    HttpManager::sharedManager().getActivityInfo("sign", [on](const std::string& text) {
        const ServerReply reply(text);
        // Leaves before the flag is set, so that a bad reply does not use up the one request and a
        // later call can try again.
        if (!reply.isLegal()) return;
        flags().setValueForKey(kSignReminderKey, true);
        LocalNotificationAdaptor::enableLocalNoteForSignGift(on, daysOf(reply.data()["list"].array()));
    });
}

void GameHelper::enableReminderForLotto(bool on) { LocalNotificationAdaptor::enableLocalNoteForLotto(on); }

void GameHelper::enableReminderForChallenge(bool on) {
    // Turning off needs no building, so the alarm can be cancelled whatever the player has
    // unlocked.
    if (!on || canUnlockBuilding(kChallengeBuilding))
        LocalNotificationAdaptor::enableLocalNoteForChallenge(on);
}

}  // namespace lagoon
