/*
 * Checks what depends on time: the change of day, play time, online rewards, shoals, the offer's
 * countdown and the saving of the game. Short waits let the battle run, while whole days are
 * skipped by moving the clock and then running the battle briefly so that it can notice. Several
 * tests wait on both sides of a deadline, to show that a thing comes neither too early nor twice.
 * The last tests open each of several pop-ups over the running battle and leave it by logging out.
 */
#include "BattleTest.h"
#include "battle/bars/GameTopLayer.h"
#include "economy/offers/SpecialOffer.h"
#include "engine/io/KeyValueStore.h"
#include "features/lottery/LuckyDrawBox.h"
#include "features/rewards/OnlineRewards.h"
#include "foundation/codes/Notifications.h"
#include "foundation/popups/GameSubLayer.h"

namespace lagoon {
namespace {

constexpr double kDay = 24 * 3600;

class TimedFeatures : public BattleTest {
protected:
    // Set in the constructor because SetUp already uses the battle, which has to start with this
    // clock.
    TimedFeatures() { options.clock = 1798718400; }  // Noon on 31 December 2026.

    static bool rewardWaits() { return data().userDefault.getBoolValueForKey("onlinerewards_have_get"); }
    static Ref<MenuItem> rewardButton() {
        return scene().topLayer().getMenuItemWithTag(GameSubLayerTag::OnlineRewards);
    }

    // One jump from noon on 31 December lands on noon on 1 January. The second of play after it
    // gives the battle time to see the new date.
    void passADay() {
        driver().jumpClock(kDay);
        driver().wait(1.1f);
    }
};

TEST_F(TimedFeatures, TheDayRollsOverIntoANewYearEvenAfterAPause) {
    KeyValueStore& store = KeyValueStore::shared();
    driver().wait(2);
    // Emptied after two seconds of play, so that the start of the battle cannot fill it again.
    // Pausing and resuming on the same day must leave it at 0.
    store.setInt("draw_badge_surplus_counts", 0);
    scene().pauseGame();
    scene().resumeGame();
    driver().wait(2);
    EXPECT_EQ(store.getInt("draw_badge_surplus_counts"), 0);
    passADay();
    EXPECT_EQ(store.getInt("draw_badge_surplus_counts"), 10);
}

TEST_F(TimedFeatures, PlayTimeCountsOnAcrossANewBattleOfTheSameRun) {
    const int before = data().user.gameSeconds;
    driver().waitUntil("a second of play", [&] { return data().user.gameSeconds > before; });
    const int counted = data().user.gameSeconds;
    // 0.6 seconds here and 0.5 in the next battle make one full second together, though neither
    // does alone.
    driver().wait(0.6f);
    emptyStage();
    Director::shared().runScene(MainGameScene::scene());
    driver().wait(0.5f);
    EXPECT_EQ(data().user.gameSeconds, counted + 1) << "the part second of the first battle is kept";
}

TEST_F(TimedFeatures, AnOnlineRewardPaysOnceAndOnlyWhenItsWaitIsOver) {
    const long before = coins();
    scene().runMenuCommand(GameSubLayerTag::OnlineRewards);
    EXPECT_EQ(coins(), before);

    driver().waitUntil("the first reward", rewardWaits, 61);
    driver().tap(*rewardButton());
    // Asks again right after the tap has collected the reward: it must neither pay another 250 nor
    // open a second panel.
    scene().runMenuCommand(GameSubLayerTag::OnlineRewards);
    EXPECT_EQ(coins(), before + 250);
    EXPECT_EQ(driver().all<OnlineRewards>().size(), 1u);

    driver().wait(115);
    EXPECT_FALSE(rewardWaits());
    driver().waitUntil("the second reward", rewardWaits, 10);
}

TEST_F(TimedFeatures, TheOnlineRewardsEndForTheDayAndOnTheFourthDayChangeForGood) {
    const long before = coins();
    for (int claim = 0; claim < 8; ++claim) {
        // Ends the current wait at once, so all eight rewards of the day can be claimed in a row.
        scene().timeisOver();
        scene().runMenuCommand(GameSubLayerTag::OnlineRewards);
    }
    EXPECT_EQ(coins(), before + 17750);
    // Longer than the 61 seconds allowed for a first reward, so a new round would have shown
    // itself.
    driver().wait(70);
    EXPECT_FALSE(rewardWaits());

    for (int day = 0; day < 3; ++day) passADay();
    driver().waitUntil("a new day's first reward", rewardWaits, 61);
    passADay();
    driver().wait(70);
    EXPECT_FALSE(rewardWaits());
    // The button may be gone or just hidden; both count as the end of these rewards.
    EXPECT_FALSE(rewardButton() && rewardButton()->isShown());
}

TEST_F(TimedFeatures, AShoalComesByItselfAndTheSeaFillsAgainAfterIt) {
    GameFishLayer& sea = scene().fishLayer();
    sea.beginAddfish();
    driver().waitUntil(
        "a shoal", [&] { return sea.isShoalInProgress(); }, 420);
    driver().waitUntil(
        "its end", [&] { return !sea.isShoalInProgress(); }, 30);
    driver().wait(5);
    EXPECT_GT(sea.liveFish().size(), 10u);
    EXPECT_TRUE(isFree());
}

TEST_F(TimedFeatures, AGoldFishLeavesABoxInReachThatWaitsWhileTheSceneIsBusy) {
    placeFish(FishKind::GoldShark, {560, 200});
    doom(FishKind::GoldShark);
    driver().tap(Vec2{520, 200});
    driver().wait(4);
    const auto chests = [this] {
        // Takes all menus on the stage and keeps those that belong to a box.
        std::vector<Ref<Menu>> menus = driver().all<Menu>();
        std::erase_if(menus, [](const Ref<Menu>& menu) { return !LuckyDrawBox::ofMenu(*menu); });
        return menus;
    };
    ASSERT_EQ(chests().size(), 1u);
    const Vec2 place = chests().front()->position();
    // The shark was at 560, near the right edge of 568, but the box is placed no further out than
    // nine tenths of the width, at 511.2.
    EXPECT_FLOAT_EQ(place.x, 568 * 0.9f);

    driver().tap(place);
    // The pause follows the tap at once, so the box must stay where it is and open only at a
    // second tap after the pause.
    scene().pauseGame();
    driver().wait(2);
    EXPECT_EQ(chests().front()->position(), place);
    scene().resumeGame();

    driver().tap(place);
    driver().wait(1);
    EXPECT_TRUE(chests().empty());
    EXPECT_TRUE(scene().isPaused());
}

TEST_F(TimedFeatures, TheOfferButtonCountsDownFromTheStartAndItsPurchaseDelivers) {
    driver().showScreen("battle-offer-button");
    const int left = SpecialOffer::TIME_REMAINED;
    driver().wait(5);
    EXPECT_NEAR(SpecialOffer::TIME_REMAINED, left - 5, 1);

    const long diamonds = data().getUserDiamonds();
    postNotification(notice::kSpecialOfferPurchased);
    // Posted twice on purpose: the 100 diamonds may be delivered only once.
    postNotification(notice::kSpecialOfferPurchased);
    EXPECT_EQ(data().getUserDiamonds(), diamonds + 100);
    EXPECT_FALSE(scene().childByTag(SceneTag::kOfferButton));
}

using BattleScreens = BattleTest;

TEST_F(BattleScreens, EveryPopUpOpensAndClosesOverABattleThatGoesOn) {
    using enum GameSubLayerTag;
    setPlayerLevel(8);
    scene().fishLayer().beginAddfish();
    for (GameSubLayerTag tag : {Backpack, PropShop, Vip, GetReward, DailyMission, WeaponSystem}) {
        SCOPED_TRACE(toInt(tag));
        scene().runMenuCommand(tag);
        const int played = data().user.gameSeconds;
        driver().wait(2);
        EXPECT_GT(data().user.gameSeconds, played);
        // Held weakly, so that the test does not keep the panel alive after hide().
        const WeakRef<GameSubLayer> panel = driver().first<GameSubLayer>();
        ASSERT_FALSE(panel.expired());
        EXPECT_EQ(panel.lock()->sublayerTag(), tag);
        panel.lock()->hide();
        driver().wait(1);
        EXPECT_TRUE(isFree());
    }
}

TEST_F(BattleScreens, LoggingOutKeepsTheCoinsAndTheSaving) {
    data().user.setCoins(4321);
    scene().runMenuCommand(GameSubLayerTag::Logout);
    driver().waitUntil("the end of the battle", [] { return !MainGameScene::current(); });
    driver().showScreen("battle");
    EXPECT_EQ(coins(), 4321) << "and the welcome gift does not come again";

    // The file is read before the coins change. If it differs three seconds later, the second
    // battle is still saving.
    const std::optional<std::string> saved = DataManager::readFile("0");
    data().user.setCoins(5000);
    driver().wait(3);
    EXPECT_NE(DataManager::readFile("0"), saved);
}

}  // namespace
}  // namespace lagoon
