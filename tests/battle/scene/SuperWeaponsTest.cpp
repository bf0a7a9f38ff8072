/*
 * Fires the four super weapons, both as free trials taught at certain levels and as owned weapons
 * paid for with energy. Either way the energy bar is tapped first, then the weapon's item, then
 * for most of them a spot in the sea. The tests compare coins and experience around the shot and
 * end by checking that nothing is left holding the battle.
 */
#include "BattleTest.h"
#include "battle/bars/GameLeftLayer.h"

namespace lagoon {
namespace {

using enum SuperWeaponType;

class SuperWeapons : public BattleTest {
protected:
    void arm(SuperWeaponType type) {
        // The items are reached through the energy bar, and the pauses let each tap take effect
        // before the next.
        driver().tap(scene().bottomLayer().energyBarRect().center());
        driver().wait(0.6f);
        driver().tap(scene().bottomLayer().superWeaponItemPosition(type));
        driver().wait(0.6f);
    }

    void fireOwned(SuperWeaponType type, Vec2 target) {
        // The weapon must be unlocked and the energy filled before arm(), since a locked weapon
        // opens an offer instead.
        data().setSuperWeaponAvailable(type);
        data().addExtraEnergy(100);
        scene().bottomLayer().updateEnergyBarWithActions(false);
        arm(type);
        driver().tap(target);
    }

    // Goes through one trial as the player is led: the energy bar, the item, then a spot left of
    // the centre. It starts only once the spotlight is there.
    void followTheFinger(SuperWeaponType type) {
        driver().waitUntil("the spotlight",
                           [] { return scene().childByTag(SceneTag::kEnergySpotlight) != nullptr; });
        driver().wait(1);
        driver().tap(offsetFrom(ReferencePointType::BottomCenter, {250, 20}));
        driver().wait(1);
        driver().tap(scene().bottomLayer().superWeaponItemPosition(type));
        driver().wait(1);
        driver().tap(offsetFrom(ReferencePointType::Center, {-210, 0}));
    }

    static bool showsScore() { return scene().childByTag(SceneTag::kFinalScore) != nullptr; }
};

TEST_F(SuperWeapons, EachTrialIsFreeAndEndsWithTheBattleFree) {
    for (const auto& [level, type] : {std::pair{2, Torpedo}, {5, BigNet}, {9, Tide}, {16, Shark}}) {
        SCOPED_TRACE(level);
        // One level short, so that the level earned next is the one that starts the trial.
        setPlayerLevel(level - 1);
        earnLevel(driver());
        closeLevelUpBoard(driver());
        const long before = coins();
        followTheFinger(type);
        driver().wait(20);

        EXPECT_TRUE(data().getExperienceSuperWeapon(type));
        EXPECT_EQ(coins() - before, type == Torpedo || type == BigNet ? 200 : 0)
            << "the blue shark is the prize";
        EXPECT_TRUE(isFree());
        EXPECT_TRUE(scene().bottomLayer().canFire());
    }
}

TEST_F(SuperWeapons, TrialsThatWereMissedFollowOneAnother) {
    setPlayerLevel(9);
    // Level 9 is past the levels of the torpedo, the net and the tide, so starting at the first
    // must run all three in order.
    scene().experienceChlickSuperWeaponWithIndex(Torpedo);
    for (SuperWeaponType type : {Torpedo, BigNet, Tide}) followTheFinger(type);
    driver().wait(5);
    EXPECT_TRUE(data().getExperienceSuperWeapon(Tide));
    EXPECT_TRUE(isFree());
}

TEST_F(SuperWeapons, TheTorpedoTakesWhatItHitsAtFaceValue) {
    setPlayerLevel(4);
    scene().bottomLayer().setMultiple(5);
    placeFish(FishKind::Jellyfish, kOpenWater - Vec2{0, 7});
    const auto spared = placeFish(FishKind::Jellyfish, {100, 200});
    const long before = coins();
    fireOwned(Torpedo, kOpenWater);
    driver().wait(2);
    // The multiple of 5 is not applied to the 30 coins, and no experience is given. The second
    // jellyfish, 184 points to the left, is out of reach.
    EXPECT_EQ(coins(), before + 30);
    EXPECT_EQ(data().getEXP(), 0);
    EXPECT_FALSE(spared->isCaptured());
    EXPECT_FALSE(showsScore());
    EXPECT_TRUE(isFree());
}

TEST_F(SuperWeapons, TheTidesScoreGoesAwayEvenAcrossAPause) {
    placeFish(FishKind::Whale, {100, 250});
    placeFish(FishKind::Basslet, {450, 100});
    const long before = coins();
    fireOwned(Tide, kOpenWater);
    driver().waitUntil("the score", showsScore);
    scene().pauseGame();
    driver().wait(3);
    scene().resumeGame();
    driver().wait(2);
    EXPECT_FALSE(showsScore());
    EXPECT_EQ(coins(), before + 400);
}

TEST_F(SuperWeapons, TheSharkEatsForItsTimeAndHoldsLevelUpsBack) {
    fireOwned(Shark, kOpenWater);
    driver().wait(3);
    EXPECT_GT(data().getSharkTime(), 9u);
    for (int i = 0; i < 3; ++i) placeFish(FishKind::Whale, {284, 120});
    driver().wait(1);
    // Three whales bring 33 each. That is enough for level 2, yet the level stays at 1 until the
    // shark's time is up.
    EXPECT_EQ(data().getEXP(), 99);
    EXPECT_EQ(data().getUserLevel(), 1);

    driver().waitUntil("the score", showsScore, 13);
    EXPECT_EQ(data().getSharkTime(), 0u);
    EXPECT_EQ(data().getUserLevel(), 2);
}

TEST_F(SuperWeapons, ALockedWeaponIsOfferedAgainUntilItIsBought) {
    arm(BigNet);
    EXPECT_TRUE(scene().isBusy());
    driver().tap("achievement_close");
    EXPECT_TRUE(isFree());

    const long before = coins();
    arm(BigNet);
    driver().tap(GameHelper::getStringByKey("Immediately_with"));
    driver().waitUntil("the weapon", [] { return data().isSuperWeaponAvailable(BigNet); });
    // Buying the weapon leaves the purse 4000 fuller, and the weapon is armed without another tap.
    EXPECT_EQ(coins(), before + 4000);
    EXPECT_EQ(scene().bottomLayer().armedSuperWeapon(), BigNet);
    EXPECT_TRUE(isFree());
}

}  // namespace
}  // namespace lagoon
