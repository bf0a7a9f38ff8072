/*
 * Follows a level-up from the earned experience through the board to whatever the level leads on
 * to: a reward, a prop, a map, a wheel or a lottery. The fixture sets the level just below the
 * wanted one, grants the exact experience and closes the board. The tests then check who holds the
 * battle: a board has to wait for an open pop-up, further levels wait for the board before them,
 * and the pause must end once nothing is left to show.
 */
#include "BattleTest.h"
#include "battle/bars/GameUpgradeLayer.h"
#include "battle/sea/ChangeBackground.h"
#include "economy/bag/Backpack.h"
#include "economy/props/PropController.h"
#include "engine/io/KeyValueStore.h"
#include "features/lottery/FortuneWheel.h"
#include "features/lottery/LuckyDrawBoxLayer.h"
#include "features/rewards/GetRewardPanelLayer.h"
#include "foundation/codes/Notifications.h"

namespace lagoon {
namespace {

class LevelUp : public BattleTest {
protected:
    bool boardIsUp() { return driver().first<GameUpgradeLayer>() != nullptr; }

    // Adds up the need of each level in turn and grants it in one go. From level 20 a count of 2
    // gives the needs of levels 20 and 21 together.
    void earnLevels(int count) {
        int experience = 0;
        for (int i = 0; i < count; ++i) experience += GameHelper::expNeededAtLevel(data().getUserLevel() + i);
        scene().gainEXP(experience);
    }

    void passBoardOf(int level, int levelsEarned = 1) {
        setPlayerLevel(level - 1);
        earnLevels(levelsEarned);
        closeLevelUpBoard(driver());
    }

    /// The draw that decides what a box opens: high for the wheel, low for the lottery.
    void passBoxLevel(bool wheel, int levelsEarned = 1) {
        setPlayerLevel(54);
        earnLevels(levelsEarned);
        driver().wait(2);
        // The draws count up from 50 or from 0, so repeated draws differ. The board's end is
        // reported directly instead of by a tap, which keeps the fixed draws to that one call, and
        // the empty source then takes them away again.
        Random::setSource([draw = wheel ? 50 : 0]() mutable { return draw++; });
        scene().gameUpgradeLayerDidFinish(*driver().first<GameUpgradeLayer>());
        Random::setSource({});
        driver().wait(1);
    }
};

TEST_F(LevelUp, TwoLevelsComeOneBoardAtATimeAndEachPays) {
    setPlayerLevel(20);
    const long before = coins();
    earnLevels(2);
    // The experience is enough for level 22, but the second level is counted only when its own
    // board comes up.
    EXPECT_EQ(data().getUserLevel(), 21);
    EXPECT_TRUE(scene().isPaused());

    closeLevelUpBoard(driver());
    driver().waitUntil("the second board", [this] { return boardIsUp(); });
    EXPECT_EQ(data().getUserLevel(), 22);
    closeLevelUpBoard(driver());
    driver().wait(2);
    EXPECT_EQ(coins(), before + 4000);
    EXPECT_TRUE(isFree());
}

TEST_F(LevelUp, WaitsForTheLastPopUp) {
    scene().openSublayerByTag(GameSubLayerTag::Backpack);
    earnLevels(1);
    driver().wait(1);
    EXPECT_FALSE(boardIsUp());
    driver().first<Backpack>()->hide();
    driver().wait(1);
    EXPECT_TRUE(boardIsUp());
}

// A gift prompt takes every touch: a board opened under it could be neither reached nor closed.
TEST_F(LevelUp, WaitsForAGiftPromptToBeClosed) {
    driver().wait(60);
    driver().tap("Bonus");
    earnLevels(1);
    driver().wait(1);
    EXPECT_FALSE(boardIsUp());
    driver().tap("close");
    driver().wait(1);
    EXPECT_TRUE(boardIsUp());
    closeLevelUpBoard(driver());
}

// If opening one of these tags left it noted as the current pop-up, the board would wait for
// something that can never be closed.
TEST_F(LevelUp, IsNotHeldBackByATagThatOpensNothing) {
    for (int tag : {13, 20, 45, 46}) scene().openSublayerByTag(static_cast<GameSubLayerTag>(tag));
    driver().wait(1);
    earnLevels(1);
    EXPECT_TRUE(boardIsUp());
}

TEST_F(LevelUp, EveryOrdinaryLevelGivesTheBattleBack) {
    for (int level = 3; level <= 53; ++level) {
        // The skipped levels lead on to more than a board, such as a super weapon trial at 5, 9
        // and 16 or the map chooser at 10, so the battle is not free right after them.
        const bool teaches = level == 5 || level == 7 || level == 9 || level == 16 || level % 10 == 0;
        if (teaches || levelReward(level).unlock.unlockCode == LevelUnlock::kLuckyBox) continue;
        passBoardOf(level);
        driver().wait(3);
        ASSERT_TRUE(isFree()) << "level " << level;
    }
}

TEST_F(LevelUp, APropThatCannotRunNowGoesIntoTheBackpack) {
    // With another prop already running, the sword that comes with level 12 has to be stored
    // instead of started.
    driver().execute("prop 0");
    passBoardOf(12);
    driver().wait(2);
    EXPECT_FALSE(PropController::sharedController().isUsingProp(PropType::Sword));
    EXPECT_EQ(data().prop.countForDeactivatedProp(toInt(PropType::Sword)), 1);
    EXPECT_TRUE(isFree());
}

TEST_F(LevelUp, ANewMapLeadsOnToTheLevelsGift) {
    // Map 1 must be owned already, so that the tap in the chooser picks it instead of offering it
    // for sale.
    data().unLockBackGround(1);
    passBoardOf(10);
    ASSERT_TRUE(driver().first<ChangeBackground>());
    driver().wait(2);
    driver().tap(GameHelper::myPos(480, 290));

    const long before = coins();
    driver().wait(0.6f);
    driver().tap(kOpenWater);
    EXPECT_EQ(coins(), before) << "no shot is paid for while the wave holds the loop";
    driver().waitUntil("the level's gift",
                       [this] { return driver().first<GetRewardPanelLayer>() != nullptr; });
    EXPECT_EQ(data().getNowUseBackgroundType(), 1);
    EXPECT_FALSE(scene().isBusy());
}

TEST_F(LevelUp, TheTrialBannerGivesWayToTheMapChooser) {
    // Lets the trial that SetUp marked as done come up again, and with it the banner.
    data().userDefault.setValueForKey("Experience_CerberusCannon", false);
    const std::string banner = GameHelper::getStringByKey("after_can_use_cerberus");
    setPlayerLevel(9);
    driver().wait(2);
    ASSERT_TRUE(driver().sees(banner));

    data().unLockBackGround(1);
    passBoardOf(10);
    ASSERT_TRUE(driver().first<ChangeBackground>());
    driver().wait(2);
    EXPECT_FALSE(driver().sees(banner));
    driver().tap(GameHelper::myPos(480, 290));
    driver().wait(4);
    EXPECT_TRUE(driver().sees(banner));
}

TEST_F(LevelUp, TheNextBoardStaysPausedAfterTheWheel) {
    passBoxLevel(true, 2);
    ASSERT_TRUE(driver().first<FortuneWheel>());
    EXPECT_TRUE(scene().isPaused());
    // Closing the wheel brings up the board of the second level, which must take over the pause
    // instead of letting the battle run beneath it.
    postNotification(notice::kCloseBoxBadge);
    EXPECT_TRUE(boardIsUp());
    EXPECT_TRUE(scene().isPaused());
}

TEST_F(LevelUp, AWheelWithoutSpinsDoesNotPause) {
    // With no spins left the wheel does not open, so there would be nothing to close and nobody to
    // end a pause.
    KeyValueStore::shared().setInt("draw_badge_surplus_counts", 0);
    passBoxLevel(true);
    EXPECT_FALSE(driver().first<FortuneWheel>());
    EXPECT_TRUE(isFree());
}

TEST_F(LevelUp, TheShopOverALotteryLeavesItPaused) {
    passBoxLevel(false);
    ASSERT_TRUE(driver().first<LuckyDrawBoxLayer>());
    scene().clickBuyCoin();
    driver().wait(1);
    driver().first<GameSubLayer>()->hide();
    driver().wait(1);
    // Closing the shop takes away its dimming, but the pause belongs to the lottery below, which
    // is still open.
    EXPECT_FALSE(MainGameScene::isDimmed());
    EXPECT_TRUE(scene().isPaused());
}

}  // namespace
}  // namespace lagoon
