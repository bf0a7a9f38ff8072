/*
 * Checks what the game asks of the device, such as adverts, alarms, push settings and analytics,
 * by reading the calls that activity() recorded. Tests that depend on the player's state begin
 * with newPlayer(), which clears the stage and loads a visitor's data. The helpers are then called
 * directly, and the expected list of arguments shows both what was passed on and what was held
 * back. The last test turns to level gates and first visits.
 */
#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "data/identity/FetionController.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/device/AndroidSDKHelper.h"
#include "foundation/device/UMengAnalyticAdapter.h"
#include "foundation/helper/GameHelper.h"
#include "support/GameTest.h"

namespace lagoon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Arguments = std::vector<platform::ActivityValue>;

class DeviceTest : public GameTest {
protected:
    // The ID "0" and the visitor login are set before the data is loaded for that same ID. Each
    // call loads the data again, so a test that goes on with the same player uses sharedManager()
    // instead.
    DataManager& newPlayer() {
        emptyStage();
        activity();
        FetionController::getInstance().setFetionUserID("0");
        FetionController::getInstance().setVisitorLogin(true);
        DataManager::sharedManager().intializeData("0");
        return DataManager::sharedManager();
    }

    std::vector<Arguments> callsOf(std::string_view method) {
        std::vector<Arguments> arguments;
        for (const auto& call : activity().callsOf(method)) arguments.push_back(call.arguments);
        return arguments;
    }
};

TEST_F(DeviceTest, AdvertsKeepQuietAfterAPurchaseAndForGoodOnceBoughtOff) {
    activity();
    GameHelper::showGameNoActionAd();
    GameHelper::savePurchaseTime();
    // One second before the quiet time ends, the advert is still held back. The next second brings
    // it, so the limit itself already counts as over.
    driver().jumpClock(GameHelper::SHOW_AD_I_TIME_FOR_NO_ACTION - 1);
    GameHelper::showGameNoActionAd();
    EXPECT_EQ(callsOf("showGameGiftInterstitialAd").size(), 1u);
    driver().jumpClock(1);
    GameHelper::showGameNoActionAd();
    EXPECT_EQ(callsOf("showGameGiftInterstitialAd").size(), 2u);

    KeyValueStore::shared().setBool("kProductIndexDeleteAd", true);
    driver().jumpClock(1e7);
    // Forgets the earlier calls, so that the single one expected below can only be the Unity
    // advert, which is still passed on after adverts were bought off.
    activity().calls.clear();
    GameHelper::showBannerAtBuyLayer();
    GameHelper::showBadgeAd();
    GameHelper::showUnityAds(3);
    EXPECT_EQ(activity().calls.size(), 1u);
    EXPECT_THAT(callsOf("showUnityAds"), ElementsAre(Arguments{3}));
}

TEST_F(DeviceTest, TheFreeCoinAlarmIsSetForWhenThePurseIsFullAgain) {
    DataManager& data = newPlayer();
    data.user.setExitTime(Clock::fromLocal({.year = 2026, .month = 1, .day = 14, .hour = 11, .minute = 59}));
    // A purse of 200 is full and sets no alarm. The other two are short by 200 - 150 = 50 and 200
    // - 199 = 1, the numbers their texts begin with.
    for (const int coins : {200, 150, 199}) {
        data.user.setCoins(coins);
        GameHelper::willGiveCoins();
    }
    EXPECT_THAT(callsOf("setupAlarmForGiveCoins"),
                ElementsAre(Arguments{true, "50,13,60"}, Arguments{true, "1,12,60"}));
}

TEST_F(DeviceTest, GiftRemindersAreSetOnceButAlwaysCancelled) {
    newPlayer().userDefault.setValueForKey("onlinerewards_open_days", 3);
    // Switching on a second time does nothing, while switching off is passed on. That leaves two
    // calls for each reminder out of three rounds.
    for (const bool on : {true, true, false}) {
        GameHelper::enableReminderForNewPlayerGift(on);
        GameHelper::enableReminderForSignGift(on);
    }
    EXPECT_THAT(callsOf("setupAlarmForNewPlayerGift"),
                ElementsAre(Arguments{true, "0,1,2"}, Arguments{false, "0,1,2"}));
    const auto signAlarms = callsOf("steupAlarmForSignGift");
    ASSERT_EQ(signAlarms.size(), 2u);
    EXPECT_THAT(std::get<std::string>(signAlarms[0][1]), testing::StartsWith("0,1,2"));
}

TEST_F(DeviceTest, PushNeedsAnAccountAndTheFightTagALevel) {
    DataManager& data = newPlayer();
    const AndroidSDKHelper& push = AndroidSDKHelper::sharedHelper();
    // There is no account ID yet, so this call must not reach the device; only the one after
    // setFishID() does.
    push.setupUmengPushAlias();
    data.setFishID("77");
    push.setupUmengPushAlias();
    EXPECT_THAT(callsOf("setUmengNotificateAliasID"), ElementsAre(Arguments{"77"}));

    // Level 5 is one too low for the tag, and level 6 is the first that gets it.
    data.user.setLevel(5);
    push.setupUmengPushTag();
    EXPECT_THAT(callsOf("setUmengNotificateTag"), IsEmpty());
    data.user.setLevel(6);
    push.setupUmengPushTag();
    EXPECT_THAT(callsOf("setUmengNotificateTag"), ElementsAre(Arguments{"open_async_fight", true}));
}

TEST_F(DeviceTest, OnlyAWholeDeviceDescriptionIsTakenAndMissingMethodsHaveDefaults) {
    newPlayer();
    activity().answers["getDeviceInfo"] = "Pixel,maker,Android,14,555";
    EXPECT_EQ(GameHelper::getDeviceInfo()[GameHelper::DEVICE_SYSTEM_VERSION].text(), "14");
    // The second of the five fields is empty, so the whole description is dropped and only the
    // identifier key is left.
    activity().answers["getDeviceInfo"] = "Pixel,,Android,14,555";
    EXPECT_THAT(GameHelper::getDeviceInfo().keys(), ElementsAre("device_indentifier"));

    activity().missing = {"getVersionName", "getVersionCode"};
    EXPECT_EQ(GameHelper::getVersionName(), "1.0");
    EXPECT_EQ(GameHelper::getVersionCode(), 1);
}

TEST_F(DeviceTest, AnEventWithoutAttributesPassesAnEmptyObject) {
    activity();
    UMengAnalyticAdapter::event("open", Dictionary());
    EXPECT_THAT(callsOf("onEventAttribute"), ElementsAre(Arguments{"open", "{}"}));
}

TEST_F(DeviceTest, ContentOpensAtItsLevelAndAFirstTimeIsConsumedOnce) {
    newPlayer().user.setLevel(15);
    EXPECT_FALSE(GameHelper::canUnlockContent(77));
    // Fetched through sharedManager(), because another newPlayer() would start over. Content 77
    // opens at level 16 exactly.
    DataManager::sharedManager().user.setLevel(16);
    EXPECT_TRUE(GameHelper::canUnlockContent(77));
    EXPECT_TRUE(GameHelper::canUnlockBuilding(1));
    EXPECT_FALSE(GameHelper::canUnlockBuilding(7));

    // The first question is answered with true and both later ones with false, whatever the
    // argument. The VIP screen keeps its own record and is still new.
    EXPECT_TRUE(GameHelper::isFirstEnterBuy(false));
    EXPECT_FALSE(GameHelper::isFirstEnterBuy(true));
    EXPECT_FALSE(GameHelper::isFirstEnterBuy(false));
    EXPECT_TRUE(GameHelper::isFirstEnterVIP(false));
}

}  // namespace
}  // namespace lagoon
