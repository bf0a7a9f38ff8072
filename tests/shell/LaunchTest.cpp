/*
 * Follows the launch from the logo through the loading screen into the battle and disturbs it on
 * the way: by an update, a move to the background, a payment, a call from another thread, a
 * sign-in or a new surface. The saved data is read only after the logo, so it matters whether a
 * test acts before or after that point. Options and stored values have to be set before the launch
 * that uses them.
 */
#include <thread>

#include <gmock/gmock.h>

#include "battle/scene/MainGameScene.h"
#include "data/DataManager.h"
#include "data/identity/FetionController.h"
#include "economy/products/PurchaseManager.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Application.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "net/update/VersionUpdateController.h"
#include "shell/LaunchScene.h"
#include "shell/NativeEntries.h"
#include "support/GameTest.h"

namespace lagoon {
namespace {

class LaunchTest : public GameTest {
protected:
    void launchToLoadingScreen() {
        driver().launch();
        // The logo still shows at 1.8 seconds, so a limit of 2.1 leaves little room for a late
        // title.
        driver().waitUntil(
            "the loading screen", [this] { return driver().sees("game_title"); }, 2.1f);
    }
    bool isInBattle() { return driver().first<MainGameScene>() != nullptr; }
    DataManager& data() { return DataManager::sharedManager(); }
};

class LaunchInEachLanguage : public LaunchTest, public testing::WithParamInterface<Language> {};

TEST_P(LaunchInEachLanguage, GoesFromTheLogoThroughTheBarIntoTheBattle) {
    options.language = GetParam();
    driver().launch();
    // The checks stand at 1.8, 3.3, 3.6 and 4.8 seconds after the launch: the logo, the loaded
    // data behind the bar, the battle, and the launch scene gone.
    driver().wait(1.8f);
    EXPECT_TRUE(driver().sees("Tolvak_logo"));
    EXPECT_FALSE(data().isLoaded());
    driver().wait(1.5f);
    EXPECT_TRUE(data().isLoaded());
    // The Chinese title is a tall one and stands higher.
    const Ref<Node> title = driver().find("game_title_cn");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->position(),
              GameHelper::isChinese() ? GameHelper::myPos(480, 238) : GameHelper::myPos(470, 312));
    EXPECT_TRUE(FetionController::getInstance().isVisitorLogin());
    EXPECT_FALSE(isInBattle());
    // A weak reference, so that the test does not itself keep alive the scene it expects to be
    // freed.
    const WeakRef<LaunchScene> launch = driver().first<LaunchScene>();
    driver().wait(0.3f);
    EXPECT_TRUE(isInBattle());
    driver().wait(1.2f);
    EXPECT_TRUE(launch.expired());

    // The logo is shown once in a process.
    Director::shared().runScene(LaunchScene::scene());
    driver().step();
    EXPECT_TRUE(driver().sees("game_title"));
}

INSTANTIATE_TEST_SUITE_P(, LaunchInEachLanguage, testing::Values(Language::English, Language::Chinese),
                         [](const testing::TestParamInfo<Language>& info) {
                             return info.param == Language::Chinese ? "zh" : "en";
                         });

TEST_F(LaunchTest, AnOfferedUpdateHoldsTheLaunchUntilItIsDeclined) {
    activity();
    launchToLoadingScreen();
    data().versionUpdate.setVersionUpdateData(
        {{"need_update", "1"}, {"show_update", "2"}, {"url", "https://example.org/"}});
    VersionUpdateController::sharedController().initData();
    // Undisturbed, the battle starts within 3.6 seconds of the launch, so 3 more seconds on the
    // loading screen would have reached it.
    driver().wait(3);
    driver().tap("use_bg");
    driver().wait(1);
    EXPECT_EQ(activity().openedUrls.size(), 1u);
    EXPECT_FALSE(isInBattle());
    driver().tap("achievement_close");
    EXPECT_TRUE(isInBattle());
}

TEST_F(LaunchTest, LeavingDuringTheLogoWritesNoSave) {
    activity();
    driver().launch();
    // The player's data is not loaded yet, so a save made now would hold values that were never
    // read from the disk.
    Application::current()->didEnterBackground();
    EXPECT_FALSE(Director::shared().isAnimating());
    Application::current()->willEnterForeground();
    EXPECT_FALSE(Files::exists(Files::writableDirectory() + "GameData0"));
    EXPECT_TRUE(activity().callsOf("setupAlarmForGiveCoins").empty());
    launchToLoadingScreen();
}

TEST_F(LaunchTest, APaymentReportedDuringTheLogoIsDeliveredOnceTheSaveIsRead) {
    driver().launch();
    const ProductInfo pack = PurchaseManager::sharedManager().getProductInfo(product::kFirstCoins);
    // The player's coins are not loaded yet, so the payment has to wait. The exact sum at the end
    // also shows that it is not credited twice.
    native::purchaseFinishedHuaWei(pack.unid, "trade-1", "1", "huawei", "");
    driver().waitUntil("the battle", [this] { return isInBattle(); });
    EXPECT_EQ(data().getUserCoins(), DataClassUser::kStartingCoins + pack.num + pack.extraData);
}

TEST_F(LaunchTest, ACallFromAnotherThreadWaitsForTheNextFrame) {
    launchToLoadingScreen();
    // `join()` makes sure the call has returned, so a director that still runs means the pause was
    // put off, not that the thread was late.
    std::thread(native::pauseGame).join();
    EXPECT_FALSE(Director::shared().isPaused());
    driver().step();
    EXPECT_TRUE(Director::shared().isPaused());
    native::resumeGame();
    EXPECT_FALSE(Director::shared().isPaused());
}

TEST_F(LaunchTest, AReturningPlayerGetsTheirVolumesAndTheCoinsOfTheHoursAway) {
    launchToLoadingScreen();
    data().user.setCoins(20);
    data().config.setEffectVolume(0.25f);
    // The save tick writes the coins and the volume to the disk, where the second launch finds
    // them. The 10860 seconds away hold three full hours, so 3 * 33 = 99 coins are added to the
    // 20, and the spare minute earns nothing.
    data().performScheduler(2);
    driver().jumpClock(3 * 3600 + 60);

    Director::shared().runScene(LaunchScene::scene());
    EXPECT_EQ(data().getUserCoins(), 20 + 3 * 33);
    EXPECT_EQ(GameHelper::getEffectVolume(), 0.25f);
}

TEST_F(LaunchTest, OnlyAPortraitOlderThanAWeekIsForgotten) {
    driver();
    KeyValueStore& store = KeyValueStore::shared();
    for (const char* key : {"0fetion_have_user_icon", "0fetion_have_friends_icon"}) store.setBool(key, true);
    // A week is 604800 seconds; the two portraits lie ten seconds to either side of it.
    store.setInt("0fetion_get_user_icon_time", Clock::now() - 604800 - 10);
    store.setInt("0fetion_get_friends_icon_time", Clock::now() - 604800 + 10);
    launchToLoadingScreen();
    EXPECT_FALSE(store.getBool("0fetion_have_user_icon"));
    EXPECT_TRUE(store.getBool("0fetion_have_friends_icon"));
}

TEST_F(LaunchTest, TheSocialSignInReportsFailureAndCanBeTriedAgain) {
    activity().answers["isReachable"] = false;
    launchToLoadingScreen();
    LaunchScene& launch = *driver().first<LaunchScene>();
    launch.logoInFetionMenuClick();
    EXPECT_TRUE(driver().sees(GameHelper::getStringByKey("login_fail")));

    activity().answers["isReachable"] = true;
    launch.logoInFetionMenuClick();
    // The second click finds a sign-in under way and starts no other, hence the single call.
    launch.logoInFetionMenuClick();
    EXPECT_EQ(activity().callsOf("login").size(), 1u);
    postNotification(notice::kFetionDidFailedLogin);
    driver().wait(0.2f);
    EXPECT_TRUE(driver().sees(GameHelper::getStringByKey("login_faile")));
    EXPECT_FALSE(driver().sees(GameHelper::getStringByKey("is_associated")));

    launch.logoInFetionMenuClick();
    postNotification(notice::kFetionDidGetUserInfo, "555");
    driver().wait(0.2f);
    EXPECT_EQ(FetionController::getInstance().getFetionUserID(), "555");
    EXPECT_EQ(activity().callsOf("shareAppToBesideByGame").size(), 1u);
}

TEST_F(LaunchTest, ANewSurfaceRestoresTheGraphicsAndKeepsTheScene) {
    options.frameSize = {960, 540};
    launchToLoadingScreen();
    EXPECT_FLOAT_EQ(Director::shared().frameInterval(), 1.0f / 30);

    Owner listener;
    int restored = 0;
    listener.observe("event_come_to_foreground", [&] { ++restored; });
    const Ref<Scene> scene = Director::shared().runningScene();
    const Image before = Director::shared().screenshot();
    // The new surface comes without a frame in between, so nothing has moved and the two pictures
    // can be compared pixel by pixel.
    native::nativeInit(960, 540);
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(Director::shared().runningScene(), scene);
    EXPECT_TRUE(Director::shared().screenshot().pixels == before.pixels);
}

}  // namespace
}  // namespace lagoon
