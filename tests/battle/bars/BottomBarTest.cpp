/*
 * Plays the bottom bar of a running battle through taps and script lines, then reads the effect
 * from the player's data, the bar and the screen. The first tests cover the multiple, the cannon
 * buttons and the coin board. The others follow a super weapon: arming it needs enough energy, the
 * next tap on the sea fires it, and energy rather than coins pays for it. Trials, resumed sharks
 * and duels are the cases in which the player pays nothing.
 */
#include "battle/BarsTest.h"
#include "battle/bars/bottom/CoinBoard.h"
#include "battle/fish/GameFish.h"
#include "engine/input/Accelerometer.h"

namespace lagoon {
namespace {

class BottomBarTest : public BarsTest {
protected:
    static constexpr Vec2 kSea{200, 200};

    // The shark's node carries the number of its weapon type as its tag. The result is null once
    // the shark has left.
    Ref<Node> sharkBody() {
        return bottom().getBulletLayer()->childByTag(static_cast<int>(SuperWeaponType::Shark));
    }
};

TEST_F(BottomBarTest, TheMultipleClimbsToWhatTheLevelAllowsAndStartsOver) {
    setPlayerLevel(5);
    const long coins = data().getUserCoins();
    // At level 5 the taps go 1, 2, 5 and back to 1.
    for (const int multiple : {2, 5, 1}) {
        driver().tap("magnification_bg");
        EXPECT_EQ(GameCannon::multiple(), multiple);
    }
    driver().wait(0.5f);
    EXPECT_TRUE(driver().sees(GameHelper::formatStringByKey("rate_open", 10, 8)));
    EXPECT_EQ(data().getUserCoins(), coins) << "a tap on the board fires nothing";

    // At level 23 a tap on 1000 leaves it at 1000, unlike the tap on 5 above, which went back to
    // 1.
    run({"set level 23", "set multiple 1000", "tap magnification_bg", "expect multiple == 1000"});
}

TEST_F(BottomBarTest, PlusAndMinusGoRoundTheUnlockedCannons) {
    EXPECT_FALSE(driver().sees("main_plus"));
    setPlayerLevel(6);
    // The third tap comes round to 1401, so the minus below has to step backwards over the end of
    // the list.
    for (const int weapon : {1426, 1408, 1401}) {
        driver().tap("main_plus");
        EXPECT_EQ(GameCannon::s_nWeaponType, WeaponCode{weapon});
    }
    driver().tap("main_minus");
    // This reads the stored weapon rather than the static one, so it also shows that a change by
    // button is recorded.
    EXPECT_EQ(data().newWeapon.getLastWeaponType(), WeaponCode::Heavy);
}

TEST_F(BottomBarTest, PlusAndMinusComeBackWhenAPropHasRunOut) {
    data().userDefault.setValueForKey("Experience_CerberusCannon", true);
    run({"set level 4", "prop 6"});
    // Asking for the buttons while the prop still runs must not bring them back. They return by
    // themselves once it has ended, which the wait of 61 seconds covers.
    bottom().enableCannonLevelButton(true);
    EXPECT_FALSE(driver().sees("main_plus"));
    driver().wait(61);
    EXPECT_TRUE(driver().sees("main_plus"));
}

TEST_F(BottomBarTest, TheCoinBoardKeepsTheFirstSevenDigits) {
    EXPECT_EQ(CoinBoard::shownValue(9'999'999), 9'999'999);
    // Nine digits lose their last two, so the board shows the leading digits and not a rounded or
    // capped amount.
    EXPECT_EQ(CoinBoard::shownValue(123'456'789), 1'234'567);
}

TEST_F(BottomBarTest, AWeaponThatTheEnergyDoesNotPayForIsNotArmed) {
    // Weapon 3 costs 3 * 25 = 75 energy, more than the 60 at hand. The menu stays open, so a
    // cheaper weapon can be picked from it.
    run({"set energy 60", "arm 3"});
    EXPECT_FALSE(bottom().isSuperWeaponReady());
    EXPECT_TRUE(bottom().isSuperWeaponMenuShown());
    EXPECT_TRUE(driver().sees("bigtide_gray"));

    driver().tap(bottom().superWeaponItemPosition(SuperWeaponType::BigNet));
    EXPECT_TRUE(bottom().isSuperWeaponReady());
    // While a super weapon is ready the ordinary cannon is held back, and canFire turns true again
    // after the shot.
    EXPECT_FALSE(bottom().canFire());
}

TEST_F(BottomBarTest, EachSuperWeaponTakesItsEnergyAndCatches) {
    for (const int weapon : {1, 2, 3, 4}) {
        SCOPED_TRACE(weapon);
        // The shark swims at a fixed height just above the cannon instead of going to the tap, so
        // its fish has to wait there.
        const Vec2 target = weapon == 4 ? bottom().getCannonPosition() + Vec2{0, 110} : kSea;
        const Ref<GameFish> fish = placeFish(FishKind::MiniFish, target);
        const long coins = data().getUserCoins();
        run({"set energy 100", "arm " + std::to_string(weapon)});
        driver().tap(target);

        EXPECT_FLOAT_EQ(data().getEnergy(), 100 - 25 * weapon);
        // The coins are compared before the catch is awaited, because the catch itself may pay
        // some out.
        EXPECT_EQ(data().getUserCoins(), coins);
        EXPECT_TRUE(bottom().canFire());
        driver().waitUntil(
            "the catch", [&] { return fish->isCaptured(); }, 3);
        // Gives the weapon time to finish, so that it cannot disturb the next round of the loop.
        driver().wait(6);
    }
}

TEST_F(BottomBarTest, ATrialShotIsFree) {
    run({"set energy 30"});
    bottom().setTrial(true);
    bottom().chickSuperWeapon(SuperWeaponType::Tide);
    bottom().superWeaponClickWithIndex(SuperWeaponType::Tide);
    driver().tap(kSea);
    EXPECT_FLOAT_EQ(data().getEnergy(), 30);
    EXPECT_TRUE(data().getExperienceSuperWeapon(SuperWeaponType::Tide));
}

TEST_F(BottomBarTest, AResumedSharkIsFreeFollowsTheTiltAndLeavesOnTime) {
    run({"set energy 100"});
    // The remaining time has to be stored before the resume, which takes it from there.
    data().setSharkTime(9);
    bottom().resumeBigShark();
    EXPECT_FLOAT_EQ(data().getEnergy(), 100);

    const Ref<Node> shark = sharkBody();
    // A full tilt to the right drives the shark until its right edge, its centre plus half its
    // width, rests against the edge of the screen.
    Accelerometer::setReading({1, 0.04});
    driver().wait(4);
    EXPECT_NEAR(shark->position().x + shark->width() / 2, Director::shared().visibleRect().maxX(), 0.1);
    EXPECT_NEAR(shark->position().y, bottom().getCannonPosition().y + 107.5f, 0.1);

    run({"arm 4"});
    driver().tap(kSea);
    EXPECT_FLOAT_EQ(data().getEnergy(), 100) << "there is only ever one shark";
    EXPECT_TRUE(bottom().canFire());
    // 4 + 7 = 11 seconds have passed by now, more than the 9 that were left. The second attempt
    // must not have extended the stay.
    driver().wait(7);
    EXPECT_EQ(sharkBody(), nullptr);
}

TEST_F(BottomBarTest, ADuellistFiresForFreeAndLaunchesTorpedoesUnasked) {
    struct Referee : GameBottomLayerDelegate {
        MOCK_METHOD(void, bottomLayerSuperWeaponFired, (Node&, CapturedFishType), (override));
    } referee;
    const auto rival = theBattle().addChild(GameBottomLayer::creatFightBottom(false));
    rival->setDelegate(&referee);

    const long coins = data().getUserCoins();
    EXPECT_EQ(rival->fireBulletAtTarget(kSea).size(), 1u);
    EXPECT_EQ(data().getUserCoins(), coins);

    // The two values of 60 below must lead to exactly one torpedo, fired without a tap. The
    // expectation is set first because the report may come at any moment after them.
    EXPECT_CALL(referee, bottomLayerSuperWeaponFired(testing::_, CapturedFishType::Opponent));
    rival->setFightOffEnergyValue(60);
    rival->setFightOffEnergyValue(60);
    driver().wait(2);
}

}  // namespace
}  // namespace lagoon
