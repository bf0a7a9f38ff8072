// GameHelper: the places at which the activity is asked for an advert.

#include <limits>

#include "engine/io/KeyValueStore.h"
#include "foundation/helper/GameHelper.h"
#include "platform/Activity.h"

namespace lagoon {
namespace {

// Holds the Unix time of the latest purchase. A value of zero or less counts as no purchase.
constexpr std::string_view kPurchaseTimeKey = "last_purchase_time";

// The stored "adverts removed" flag is tested here and not in callJavaAd, so a direct call of
// callJavaAd obeys the interval alone.
void showAdvert(int intervalSeconds, std::string_view method) {
    if (!KeyValueStore::shared().getBool(GameHelper::kAdvertsRemovedKey)) callJavaAd(intervalSeconds, method);
}

void showBanner(int intervalSeconds) { showAdvert(intervalSeconds, "showBannerAd"); }

}  // namespace

void callJavaAd(int intervalSeconds, std::string_view method) {
    // With an interval of 600, a purchase 599 seconds ago blocks the advert and one 600 seconds
    // ago lets it through. The interval stays on this side: "()V" takes no arguments.
    if (GameHelper::getTimeSinceLastPurchase() >= intervalSeconds) platform::call({method, "()V"});
}

void GameHelper::showBannerAtChangeBackgroundLayer() { showBanner(SHOW_AD_B_TIME_FOR_CHANGE_BACKGROUND); }
void GameHelper::showBannerAtWeaponLayer() { showBanner(SHOW_AD_B_TIME_FOR_WEAPON); }
void GameHelper::showBannerAtBuyLayer() { showBanner(SHOW_AD_B_TIME_FOR_BUY); }
void GameHelper::showBannerAtVIPLayer() { showBanner(SHOW_AD_B_TIME_FOR_VIP); }
// Hiding and destroying skip the flag and the interval, so a banner already on show can still go
// after a purchase.
void GameHelper::hideBannerAd() { platform::call({"hideBannerAd", "()V"}); }
void GameHelper::destroyBannerAd() { platform::call({"destroyBannerAd", "()V"}); }

// Shares the pause advert's interval but calls a method of its own.
void GameHelper::showBadgeAd() { showAdvert(SHOW_AD_I_TIME_FOR_PAUSE, "showGameBadgeInterstitialAd"); }
void GameHelper::showGamePauseAd() { showAdvert(SHOW_AD_I_TIME_FOR_PAUSE, "showGamePauseInterstitialAd"); }
void GameHelper::showGameNoActionAd() {
    showAdvert(SHOW_AD_I_TIME_FOR_NO_ACTION, "showGameGiftInterstitialAd");
}
void GameHelper::showGameExitAd() { showAdvert(SHOW_AD_I_TIME_FOR_EXIT, "showGameExitInterstitialAd"); }
void GameHelper::showGameStartAd() { showAdvert(SHOW_AD_I_TIME_FOR_START, "showGameStartInterstitialAd"); }
void GameHelper::showGameChangeBackgroundAd() {
    showAdvert(SHOW_AD_I_TIME_FOR_CHANGE_BACKGROUND, "showGameChangeBGInterstitialAd");
}

// No answer from the activity counts as no.
bool GameHelper::canShowUnityAds() { return platform::ask<bool>({"canShowUnityAds", "()Z"}).value_or(false); }

// Applies neither the flag nor the interval, and does not ask canShowUnityAds itself.
void GameHelper::showUnityAds(int place) { platform::call({"showUnityAds", "(I)V"}, {place}); }

void GameHelper::savePurchaseTime() { KeyValueStore::shared().setInt(kPurchaseTimeKey, Clock::now()); }

UnixTime GameHelper::getTimeSinceLastPurchase() {
    const UnixTime paidAt = KeyValueStore::shared().getLong(kPurchaseTimeKey);
    // Without a purchase the result is the largest UnixTime, so every interval counts as passed.
    return paidAt > 0 ? Clock::now() - paidAt : std::numeric_limits<UnixTime>::max();
}

void GameHelper::userDidAct() { sharedHelper().lastActTime_ = Clock::now(); }

UnixTime GameHelper::getLastActTime() {
    // Zero means that no act is recorded yet. The first query then records one, so idle time
    // starts from now and not from 1970.
    if (sharedHelper().lastActTime_ == 0) userDidAct();
    return sharedHelper().lastActTime_;
}

}  // namespace lagoon
