/*
 * Drives a purchase and an advert through the sheet that asks the player, and checks the coins,
 * the pause and the notice that follow. A test chooses how requests are answered, enters a battle
 * and then moves time by hand through the driver. A request shows its effect only in later frames,
 * so the usual order is request, step, tap, wait and then check.
 */
#include <gmock/gmock.h>

#include "data/DataManager.h"
#include "economy/products/PurchaseManager.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "platform/Settings.h"
#include "support/GameTest.h"

namespace lagoon {
namespace {

constexpr int kCoinsOfTheFirstSheet = 24000;

// The stand-in for the store and the adverts, as the desktop host and the driver have it.
class Store : public GameTest {
protected:
    // Call it before battle(), as the tests here do; with the game running, a test writes to
    // platform::Settings::current().store instead.
    void useStore(const std::string& policy) { options.settings.push_back("store=" + policy); }

    static int coins() { return DataManager::sharedManager().getUserCoins(); }
    static bool paused() { return Director::shared().isPaused(); }
    static void buyCoins() {
        PurchaseManager::sharedManager().makePurchase(product::kFirstCoins, 1, "", PaymentMethod{});
    }
    bool sheetIsUp() { return driver().sees("store_cancel"); }
};

TEST_F(Store, AskedItWaitsForTheAnswerWithTheGamePausedAndNeverAnswersInsideTheCall) {
    useStore("ask");
    battle();
    const int before = coins();

    buyCoins();
    EXPECT_FALSE(sheetIsUp());
    driver().step();
    ASSERT_TRUE(sheetIsUp());
    EXPECT_TRUE(paused());
    // Ten seconds without a tap must neither pay nor refuse.
    driver().wait(10);
    EXPECT_EQ(coins(), before);
    driver().tap("store_cancel");
    driver().wait(1);
    EXPECT_FALSE(sheetIsUp());
    EXPECT_FALSE(paused());
    EXPECT_EQ(coins(), before);

    buyCoins();
    driver().step();
    driver().tap("store_confirm");
    driver().wait(1);
    EXPECT_FALSE(paused());
    EXPECT_EQ(coins(), before + kCoinsOfTheFirstSheet);
}

TEST_F(Store, RequestsAreAnsweredOneAtATime) {
    useStore("ask");
    battle();
    const int before = coins();
    buyCoins();
    buyCoins();
    driver().step();
    driver().tap("store_confirm");
    driver().wait(0.5f);
    // The second request waits behind the first sheet, so half a second after the first answer a
    // sheet is up again and the game is still paused.
    ASSERT_TRUE(sheetIsUp()) << "the second purchase was dropped";
    EXPECT_TRUE(paused());
    driver().tap("store_confirm");
    driver().wait(1);
    EXPECT_FALSE(sheetIsUp());
    EXPECT_EQ(coins(), before + 2 * kCoinsOfTheFirstSheet);
}

TEST_F(Store, ASettingAnswersWithoutASheet) {
    battle();
    for (const auto& [policy, paid] : {std::pair{"approve", true}, {"cancel", false}, {"fail", false}}) {
        // The policy changes while the game runs, so each purchase has to read it anew.
        platform::Settings::current().store = policy;
        const int before = coins();
        buyCoins();
        driver().wait(1);
        EXPECT_FALSE(sheetIsUp()) << policy;
        EXPECT_FALSE(paused()) << policy;
        EXPECT_EQ(coins(), before + (paid ? kCoinsOfTheFirstSheet : 0)) << policy;
    }
}

TEST_F(Store, AnAdvertCountsDownThreeSecondsAndAnswersWithItsPlace) {
    useStore("ask");
    battle();
    int finished = 0;
    Owner listener;
    listener.observe(notice::kUnityAdsPlayOver, [&] { ++finished; });
    const auto showAdvert = [] { GameHelper::showUnityAds(static_cast<int>(AdvertPlace::BadgeWheel)); };

    showAdvert();
    driver().step();
    ASSERT_TRUE(sheetIsUp());
    EXPECT_TRUE(paused());
    // 2.5 seconds fall short of the three, and one more makes 3.5, past the end.
    driver().wait(2.5f);
    EXPECT_EQ(finished, 0);
    driver().wait(1);
    EXPECT_FALSE(sheetIsUp());
    EXPECT_FALSE(paused());
    EXPECT_EQ(finished, 1);

    showAdvert();
    driver().wait(1);
    driver().tap("store_cancel");
    // One second before the cancel and four after it exceed the full countdown, so a count still
    // at 1 shows that a cancelled advert sends no notice.
    driver().wait(4);
    EXPECT_FALSE(sheetIsUp());
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace lagoon
