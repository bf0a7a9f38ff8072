/*
 * Checks the chance of a catch, from the rate table through the tuning parameters to a real fish
 * being touched. Chances are whole numbers out of 10000. The fixture can compute the odds without
 * a fish, or let a fish take one hit that a random draw decides, and the tests hold the two
 * against each other. Misses are remembered for each kind of fish in the shared DataManager, so a
 * test that needs independent hits has to clear them in between.
 */
#include "battle/fish/CaptureDecision.h"
#include "battle/fish/GameFish.h"
#include "data/DataManager.h"
#include "foundation/helper/GameHelper.h"
#include "platform/Analytics.h"
#include "support/GameTest.h"

namespace lagoon {
namespace {

class CaptureOdds : public GameTest {
protected:
    void SetUp() override {
        emptyStage();
        GameFish::loadSheets();
    }

    static int odds(WeaponCode weapon, int playerLevel, int fishLevel) {
        // The tuning is fetched on every call, so a parameter set in the middle of a test counts
        // from the next call on.
        return captureOdds({weapon, playerLevel, fishLevel}, currentCaptureTuning(weapon),
                           GameHelper::getCaptureRate);
    }

    // Level 1 with the basic cannon is also what the tests pass to odds(), so both speak of the
    // same shot.
    static bool touch(const GameFish& fish) { return fish.capCheckWithCannonLevel(10, 1, WeaponCode::Basic); }
    static void forgetMisses(const GameFish& fish) {
        DataManager::sharedManager().recoverAllFishScoreWithType(fish.getFishType());
    }
};

TEST_F(CaptureOdds, TheTableFollowsTheCurve) {
    struct Entry {
        int cannon, fish, rate;
    };
    for (const auto& [cannon, fish, rate] : {Entry{1, 1, 750},
                                             {1, 2, 606},
                                             {1, 3, 485},
                                             {1, 4, 384},
                                             {16, 1, 6988},
                                             {16, 10, 669},
                                             {16, 19, 116},
                                             {40, 1, 15000},
                                             {40, 10, 1436},
                                             {1, 40, 0},
                                             {40, 40, 3},
                                             {0, 0, 750},
                                             {99, 99, 3}}) {
        // Levels outside the table use its nearest end: (0, 0) gives the 750 of (1, 1), and (99,
        // 99) the 3 of (40, 40).
        EXPECT_NEAR(GameHelper::getCaptureRate(cannon, fish), rate, 1) << cannon << ", " << fish;
    }
}

TEST_F(CaptureOdds, RangesReplaceTheRateOfWeakCannons) {
    const auto fromRow = [](int row, int cannonLevel) {
        // Multiplying comes first and the division drops the remainder: a rate of 669 at cannon
        // level 4 gives 2676 / 10 = 267.
        return GameHelper::getCaptureRate(row, 8) * cannonLevel / 10;
    };
    // This halves the odds that come from multipliers, as the Ink case shows. The three odds taken
    // from ranges must not feel it.
    platform::Analytics::setConfigParam("catch_fishing_allRate", "0.5");
    EXPECT_EQ(odds(WeaponCode::Basic, 15, 8), fromRow(16, 4));
    EXPECT_EQ(odds(WeaponCode::Basic, 16, 8), fromRow(13, 4));
    EXPECT_EQ(odds(WeaponCode::Thunderbolt, 16, 8), fromRow(10, 40));

    // No range holds these, so the multipliers count.
    EXPECT_EQ(odds(WeaponCode::Ink, 5, 8), GameHelper::getCaptureRate(20, 8) / 2);
    // The general 0.5 is part of both factors, which leaves 0.7 for Heavy here and 1.2 for Venom
    // below.
    EXPECT_EQ(odds(WeaponCode::Heavy, 11, 8), static_cast<int>(GameHelper::getCaptureRate(30, 8) * 0.35));
    EXPECT_EQ(odds(WeaponCode::Venom, 5, 8), static_cast<int>(GameHelper::getCaptureRate(40, 8) * 0.6));
}

TEST_F(CaptureOdds, WeaponRulesActAtOnce) {
    const int before = odds(WeaponCode::Ink, 5, 8);
    platform::Analytics::setConfigParam("new_weapon_rate",
                                        "1401,1,2,2,2,0,0,3,0,0,4,0,0,1426,1,1,3,2,0,0,3,0,0,4,0,0,1410,1");
    EXPECT_EQ(odds(WeaponCode::Ink, 5, 8), 2 * before) << "the basic cannon's multiplier is everybody's";
    EXPECT_EQ(caculateCannonLevelOffset(WeaponCode::Twin, 1), 3);
    EXPECT_EQ(caculateCannonLevelOffset(WeaponCode::Twin, 5), 0);
}

TEST_F(CaptureOdds, MistunedParametersDoNoHarm) {
    platform::Analytics::setConfigParam("capture_rate_param_13", "1,2");
    platform::Analytics::setConfigParam("capture_rate_param_3", "0");
    platform::Analytics::setConfigParam("catch_fishing_cannonRate", "1,1");
    // The list given for this parameter is too short, yet all three ranges must still be there.
    EXPECT_EQ(currentCaptureTuning(WeaponCode::Basic).beginnerRanges.size(), 3u);
    EXPECT_EQ(odds(WeaponCode::Basic, 1, 8), 0);
    EXPECT_EQ(odds(WeaponCode::Ink, 1, 8), 0);
}

TEST_F(CaptureOdds, CatchesMatchTheOdds) {
    constexpr int kTouches = 20000;
    for (FishType kind : {FishKind::MiniFish, FishKind::LanternFish, FishKind::Whale}) {
        const auto fish = GameFish::createWithFishType(kind);
        int caught = 0;
        for (int i = 0; i < kTouches; ++i) {
            // A kind that has been missed often enough is caught for certain, so remembered misses
            // would push the count above the plain odds.
            forgetMisses(*fish);
            caught += touch(*fish);
        }
        // A draw equal to the odds still catches, and draws start at 0, so odds of 749 mean 750
        // winning draws in 10000, or 7.5%.
        const double chance = (odds(WeaponCode::Basic, 1, fish->getFishLevel()) + 1) / 10000.0;
        // The margin is four standard deviations of a binomial count. At a chance of 0.075, 1500
        // catches are expected and about 149 either way are allowed.
        EXPECT_NEAR(caught, chance * kTouches, 4 * std::sqrt(kTouches * chance * (1 - chance)))
            << "kind " << kind;
    }
}

TEST_F(CaptureOdds, NoKindEscapesForEver) {
    // This is the highest draw, so a catch here comes from the remembered misses and not from
    // luck.
    Random::setSource([] { return 9999; });
    const auto fish = GameFish::createWithFishType(FishKind::LanternFish);
    for (int round = 0; round < 2; ++round) {
        // Twice its 20 coins, at 10 coins a shot.
        for (int miss = 0; miss < 4; ++miss) EXPECT_FALSE(touch(*fish));
        // Four misses have cost 40 coins, so the fifth touch must succeed. The second round needs
        // four misses again, which shows that a catch clears the count.
        EXPECT_TRUE(touch(*fish));
    }
}

TEST_F(CaptureOdds, ADefendingFishCountsTwoLevelsHigher) {
    const auto thorn = GameFish::createWithFishType(FishKind::Thorn);
    int draw = 0;
    Random::setSource([&] { return draw; });
    ASSERT_TRUE(thorn->runDefenseAction());

    // The draw sits exactly on the odds for two levels higher and catches; one more misses.
    // Together they pin the level, as any other odds would fail one of the two.
    draw = odds(WeaponCode::Basic, 1, thorn->getFishLevel() + 2);
    EXPECT_TRUE(touch(*thorn));
    forgetMisses(*thorn);
    ++draw;
    EXPECT_FALSE(touch(*thorn));
    // The source refers to the local draw, so it must not stay installed once this test returns.
    Random::setSource({});
}

}  // namespace
}  // namespace lagoon
