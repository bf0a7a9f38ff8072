/*
 * Plays the tutorial with its own purse and cannon, and checks that it cannot get stuck and leaves
 * the real player's coins alone. playTutorialUpTo() carries out the steps up to a given one, and
 * the tests then depart from the script by waiting, replaying or skipping. The end leads into a
 * real battle, where shots cost real coins again.
 */
#include <gmock/gmock.h>

#include "battle/bars/GameBottomLayer.h"
#include "battle/tutorial/TutorialGameData.h"
#include "data/DataManager.h"
#include "drive/BattleDriving.h"
#include "drive/TutorialDriving.h"
#include "foundation/helper/GameHelper.h"
#include "support/GameTest.h"

namespace lagoon {
namespace {

class TutorialTest : public GameTest {
protected:
    // Usable only while the tutorial is on stage, since first() gives null once the scene has
    // gone.
    TutorialStep step() { return driver().first<TutorialGameScene>()->step(); }
    int cannonLevel() { return driver().first<GameBottomLayer>()->getGameCannon()->getLevel(); }
    void awaitEndPanel() {
        driver().waitUntil("the end panel", [&] { return driver().sees("tutorial_endbg"); });
    }
};

TEST(TutorialGameData, ThePurseNeverRunsDry) {
    TutorialGameData purse;
    // Spending 10 leaves 40. Spending 30 more would leave 10, and the purse is filled up to 50
    // instead; spending more than it holds ends at 50 too.
    for (const auto& [spent, left] : {std::pair{10, 40}, {30, 50}, {45, 50}, {60, 50}}) {
        purse.removeCoins(spent);
        EXPECT_EQ(purse.getCoins(), left);
    }
}

TEST_F(TutorialTest, ItCanBePlayedWithEverySuperWeaponAndLeavesTheRealCoinsAlone) {
    startTutorial(driver());
    const long coins = DataManager::sharedManager().getUserCoins();
    for (const SuperWeaponType weapon : kSuperWeapons) {
        if (weapon != kSuperWeapons.front()) driver().tap("Replay");
        // Each replay must start over with the cannon at level 1.
        EXPECT_EQ(cannonLevel(), 1);
        playTutorialUpTo(driver(), TutorialStep::End, weapon);
        awaitEndPanel();
        driver().wait(0.5f);
    }
    EXPECT_EQ(DataManager::sharedManager().getUserCoins(), coins);

    driver().tap("tutorial_play");
    driver().wait(1);
    EXPECT_EQ(driver().first<TutorialGameScene>(), nullptr);
    // This is now the cannon of the real battle, no longer the tutorial's.
    EXPECT_EQ(cannonLevel(), 10);
}

TEST_F(TutorialTest, TheLanternfishWaitsForLevelSeven) {
    startTutorial(driver());
    playTutorialUpTo(driver(), TutorialStep::RaiseCannon);
    Random::setSource([] { return 0; });  // any net that asked would catch
    driver().wait(8);
    driver().tap(Director::shared().visibleRect().at(0.4f, 0.5f));
    driver().wait(3);
    // Even with the luckiest draw the step has not moved on, so the level holds the fish back, not
    // chance.
    EXPECT_EQ(step(), TutorialStep::RaiseCannon);

    playTutorialUpTo(driver(), TutorialStep::TapEnergyBar);
    EXPECT_EQ(cannonLevel(), 7);
}

TEST_F(TutorialTest, AWeaponFiredAfterTheShoalHasGoneStillEndsIt) {
    startTutorial(driver());
    playTutorialUpTo(driver(), TutorialStep::UseSuperWeapon);
    // Long enough for the shoal to swim away, so the weapon finds nothing to hit and the tutorial
    // must still end.
    driver().wait(45);
    playTutorialUpTo(driver(), TutorialStep::End, SuperWeaponType::BigNet);
    awaitEndPanel();
    EXPECT_EQ(TutorialGameData::sharedTutorialGameData().getEnergyPoints(), 50);
}

TEST_F(TutorialTest, SkippingLeadsToARealBattle) {
    startTutorial(driver());
    driver().tap("Skip");
    driver().wait(2);
    EXPECT_FALSE(DataManager::sharedManager().tutorial.isInGame());
    const long coins = DataManager::sharedManager().getUserCoins();
    driver().tap(GameHelper::getCenter());
    EXPECT_EQ(DataManager::sharedManager().getUserCoins(), coins - 10);
}

TEST_F(TutorialTest, HintPanelsLetTouchesThroughAndLeaveByThemselves) {
    calmSea(battle());
    for (const int type : {0, 1, 2}) {
        const auto hint = theBattle().addChild(GameHelper::generateUserGuideLayer(type), 9);
        const long coins = DataManager::sharedManager().getUserCoins();
        driver().tap(GameHelper::getCenter());
        // The coins drop because the tap went through the panel and fired the cannon.
        EXPECT_LT(DataManager::sharedManager().getUserCoins(), coins);
        driver().wait(4.2f);
        EXPECT_EQ(hint->parent(), nullptr);
    }
    // There is no panel for type 3: the result is null and one problem is logged.
    EXPECT_EQ(GameHelper::generateUserGuideLayer(3), nullptr);
    EXPECT_THAT(Log::takeProblems(), testing::SizeIs(1));
}

}  // namespace
}  // namespace lagoon
