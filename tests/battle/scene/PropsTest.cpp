/*
 * Runs timed props in a battle and checks what they do to the cannon while they last and what is
 * left when they end. A prop is started with a driver command, and its end is awaited through
 * PropController. The weapon that comes back depends on the player's level: Basic for the new
 * player, Twin at level 4.
 */
#include "BattleTest.h"
#include "battle/bars/GameLeftLayer.h"
#include "economy/props/PropController.h"

namespace lagoon {
namespace {

class BattleProps : public BattleTest {
protected:
    static bool isInUse(PropType type) { return PropController::sharedController().isUsingProp(type); }
    static WeaponCode weapon() { return scene().bottomLayer().getGameCannon()->getNewWeaponType(); }

    void load(PropType type) { driver().execute(formatText("prop %d", toInt(type))); }
    void waitForEndOf(PropType type) {
        driver().waitUntil(
            "the prop's end", [=] { return !isInUse(type); }, 400);
    }
};

TEST_F(BattleProps, TheSecondPropTakesItsTurnAfterTheFirst) {
    load(PropType::TwoBarrels);
    load(PropType::CannonLevel10);
    // The waiting prop has its board at once, but the weapon stays Basic until the first prop is
    // over.
    EXPECT_TRUE(scene().leftLayer().boardOf(PropType::CannonLevel10));
    EXPECT_EQ(weapon(), WeaponCode::Basic);

    waitForEndOf(PropType::TwoBarrels);
    driver().wait(2);
    EXPECT_EQ(weapon(), WeaponCode::Boomerang);
    waitForEndOf(PropType::CannonLevel10);
    EXPECT_EQ(weapon(), WeaponCode::Basic);
}

TEST_F(BattleProps, TheLaserEndsWithItsLastShotAndGivesTheWeaponButtonsBack) {
    setPlayerLevel(4);
    load(PropType::Laser);
    // The finger stays down, so the laser keeps firing until its last shot ends it.
    driver().touchDown(kOpenWater);
    waitForEndOf(PropType::Laser);
    EXPECT_FALSE(scene().bottomLayer().cannonPropType());
    EXPECT_FALSE(scene().leftLayer().boardOf(PropType::Laser));
    EXPECT_EQ(weapon(), WeaponCode::Twin);
    EXPECT_TRUE(driver().sees("main_plus"));
}

TEST_F(BattleProps, TheSwordCutsForFreeAndThenTheCannonIsBack) {
    load(PropType::Sword);
    driver().wait(5);
    placeFish(FishKind::LanternFish, kOpenWater);
    doom(FishKind::LanternFish);
    const long before = coins();
    driver().drag({100, 200}, {460, 200}, 0.15f);
    driver().wait(1);
    // The whole 20 for the fish is kept because the cut costs nothing; the cannon shot below costs
    // 10 again.
    EXPECT_EQ(coins(), before + 20);

    waitForEndOf(PropType::Sword);
    driver().tap(kOpenWater);
    EXPECT_EQ(coins(), before + 10);
}

TEST_F(BattleProps, APausedBattleDoesNotUseUpAProp) {
    load(PropType::SpeedUp);
    scene().pauseGame();
    // As long as waitForEndOf() allows for a whole prop, so one that ran on during the pause would
    // be over.
    driver().wait(400);
    scene().resumeGame();
    driver().wait(2);
    EXPECT_TRUE(isInUse(PropType::SpeedUp));
    waitForEndOf(PropType::SpeedUp);
}

TEST_F(BattleProps, TheCerberusIsLentOnceAfterItsCountdown) {
    setPlayerLevel(4);
    data().userDefault.setValueForKey("Experience_CerberusCannon", false);
    driver().wait(39);
    // The banner is still counting at 39 seconds, and by 45 the cannon has been lent as the
    // CannonLevel8 prop.
    EXPECT_TRUE(scene().childByTag(SceneTag::kTrialBanner));
    driver().wait(6);
    EXPECT_EQ(weapon(), WeaponCode::Cerberus);

    waitForEndOf(PropType::CannonLevel8);
    EXPECT_EQ(weapon(), WeaponCode::Twin);
    driver().wait(2);
    EXPECT_TRUE(driver().sees(GameHelper::getStringByKey("buy_newweapon_from_shop")));
    EXPECT_FALSE(scene().childByTag(SceneTag::kTrialBanner));
}

}  // namespace
}  // namespace lagoon
