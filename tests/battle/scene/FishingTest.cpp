/*
 * Checks what firing and catching do to coins, experience and energy, first through the bare
 * formulas and then in a running battle. The battle tests note the balance, send touches, let time
 * pass and compare. A plain shot costs 10 coins at once, while a catch pays only after a delay, so
 * when a test reads the balance matters as much as what it did. The sea starts empty, so the only
 * fish are those a test places or lets in.
 */
#include "BattleTest.h"
#include "battle/scene/CatchRules.h"
#include "economy/shop/PropShopLayer.h"

namespace lagoon {
namespace {

using Fishing = BattleTest;

TEST(CatchRules, WorthGrowsWithTheFishAndTheBadges) {
    EXPECT_EQ(catchExperience(1, 1.4f, 0), 1);
    // 20 to the power 1.4 is about 66.29, which gives 66; a quarter more is 82.86, which gives 82.
    // Fractions are cut off, not rounded.
    EXPECT_EQ(catchExperience(20, 1.4f, 0), 66);
    EXPECT_EQ(catchExperience(20, 1.4f, 0.25f), 82);
    EXPECT_NEAR(catchEnergy(20, 1.4f, 0), 3.314f, 0.001f);
    EXPECT_EQ(catchEnergy(0, 0, 0), 0);
    // Leaving level 3 takes 30 and level 4 takes 40, so 70 just reaches level 5 and 69 stops at 4.
    EXPECT_EQ(levelReachedWith(3, 70, [](int level) { return level * 10; }), 5);
    EXPECT_EQ(levelReachedWith(3, 69, [](int level) { return level * 10; }), 4);
}

TEST_F(Fishing, ACatchPaysTimesItsMultipleWhenTheStruggleEnds) {
    setPlayerLevel(4);
    scene().bottomLayer().setMultiple(5);
    const auto fish = placeFish(FishKind::BlueFish, kOpenWater);
    doom(FishKind::BlueFish);
    const long before = coins();

    driver().tap(kOpenWater);
    driver().waitUntil("the catch", [&] { return fish->isCaptured(); });
    // The multiple of 5 makes the shot cost 50. Experience is there at the capture, but the prize,
    // also 50, comes only when the struggle is over.
    EXPECT_EQ(coins(), before - 50);
    EXPECT_EQ(data().getEXP(), 12);
    driver().wait(0.7f);
    EXPECT_EQ(coins(), before);
    EXPECT_TRUE(scene().areCoinsFlying());
}

TEST_F(Fishing, CoinsSpentAndWonAddUpToTheBalance) {
    setPlayerLevel(45);  // Far from the next level and its coins.
    scene().fishLayer().beginAddfish();
    const long before = coins();
    int shots = 0;
    for (; shots < 150; ++shots) {
        // Each tap must be a paid shot, or the 10 * shots below would not match what was spent.
        driver().waitUntil("the cannon", [] { return scene().bottomLayer().canFire(); });
        driver().tap(Vec2{200 + shots % 7 * 28, 120});
    }
    driver().wait(5);
    EXPECT_GT(data().user.fishCount, 20);
    EXPECT_EQ(coins(), before - 10 * shots + data().user.fishCoins);
}

TEST_F(Fishing, AHeldFingerFiresUntilItLiftsOrTheBattlePauses) {
    const auto spentInTwoSeconds = [this] {
        const long before = coins();
        driver().wait(2);
        return before - coins();
    };
    driver().touchDown(kOpenWater);
    EXPECT_GT(spentInTwoSeconds(), 20);
    driver().touchUp(kOpenWater);
    EXPECT_EQ(spentInTwoSeconds(), 0);

    // The finger is never lifted here, so only the pause can have ended the firing.
    driver().touchDown(kOpenWater);
    scene().pauseGame();
    scene().resumeGame();
    EXPECT_EQ(spentInTwoSeconds(), 0);
}

TEST_F(Fishing, AutomaticFireNeedsAFishInRangeAndNoPopUp) {
    scene().runMenuCommand(GameSubLayerTag::AutoFire);
    const long before = coins();
    placeFish(FishKind::Whale, {560, 310});
    driver().wait(1);
    EXPECT_EQ(coins(), before);

    placeFish(FishKind::Whale, kOpenWater);
    driver().step();
    EXPECT_EQ(coins(), before - 10);
    scene().openSublayerByTag(GameSubLayerTag::Backpack);
    driver().wait(0.9f);
    EXPECT_EQ(coins(), before - 10);
}

TEST_F(Fishing, AutomaticFireFindsTheFishOfAShoal) {
    scene().fishLayer().addFishShoal(12, true);
    scene().setUpadteAutoFire(true);
    driver().waitUntil(
        "a catch", [] { return data().user.fishCount > 0; }, 15);
}

TEST_F(Fishing, AnEmptyPurseFillsUpToTwoHundred) {
    data().user.setCoins(192);
    driver().wait(59);
    // Five coins come with each full minute: 192, 197, and then 200 because the cap cuts off the
    // rest.
    EXPECT_EQ(coins(), 192);
    driver().wait(2);
    EXPECT_EQ(coins(), 197);
    driver().wait(125);
    EXPECT_EQ(coins(), 200);
}

TEST_F(Fishing, AShotWithoutCoinsOpensTheShopOnce) {
    data().user.setCoins(0);
    data().purchase.addOpenPurchaseNumber(1);
    driver().touchDown(kOpenWater);
    driver().wait(1);
    EXPECT_EQ(driver().all<PropShopLayer>().size(), 1u);
}

TEST_F(Fishing, TheGoldShortagePromptEndsEitherWayAndOutlastsAPause) {
    const int otherPrompts = MissionController::s_nPromptCount;
    const auto prompt = [] { return scene().childByTag(SceneTag::kGoldShortage); };
    // ASSERT_TRUE returns only from this lambda, so a missing prompt does not stop the test
    // itself.
    const auto failAShot = [&] {
        data().user.setCoins(0);
        data().purchase.retOpenPurchaseNumber();
        driver().tap(kOpenWater);
        ASSERT_TRUE(prompt());
    };
    failAShot();
    scene().pauseGame();
    // Longer than the prompt lives when the battle runs, so it survives only if the pause stops
    // its clock.
    driver().wait(20);
    scene().resumeGame();
    EXPECT_TRUE(prompt());
    driver().wait(11);
    EXPECT_FALSE(prompt());
    EXPECT_EQ(MissionController::s_nPromptCount, otherPrompts);

    failAShot();
    driver().wait(1);
    driver().tap(GameHelper::getStringByKey("buy_now"));
    EXPECT_FALSE(prompt());
    EXPECT_EQ(MissionController::s_nPromptCount, otherPrompts);
    driver().waitUntil("the coins", [] { return coins() > 1000; });
}

}  // namespace
}  // namespace lagoon
