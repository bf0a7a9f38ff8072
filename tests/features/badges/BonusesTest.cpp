/*
 * Buys items in the badge exchange and measures what they change in a running battle: the price of
 * a shot, the worth of a catch, the chance of rare fish and the length of the shark's hunt. Most
 * tests measure once without the bonus and once with it under equal conditions, so that the
 * difference is the bonus alone.
 */
#include "battle/scene/BattleTest.h"
#include "features/badges/Badges.h"
#include "features/badges/ExchangeItems.h"

namespace lagoon {
namespace {

constexpr int kEnergy = 3, kGoldFish = 4, kExperience = 5, kGiantFish = 7;

/// What is bought in the exchange, as the running battle feels it.
class BadgeBonuses : public BattleTest {
protected:
    // Every purchase uses up a set, so a new one is granted each time. The function returns
    // nothing because ASSERT_TRUE needs a void function.
    static void buy(int item, int times = 1) {
        while (times-- > 0) {
            badges::grantStarterSet();
            ASSERT_TRUE(exchange::buy(item));
        }
    }

    struct Catch {
        int experience;
        float energy;
    };

    // The tank is emptied first, so the energy found at the capture is what this fish brought;
    // experience is taken as a difference.
    Catch catchATurtle() {
        data().removeEnergy(data().getEnergy());
        const int experience = data().getEXP();
        const auto fish = placeFish(FishKind::Tortoise, kOpenWater);
        doom(FishKind::Tortoise);
        driver().tap(kOpenWater);
        driver().waitUntil("the catch", [&] { return fish->isCaptured(); });
        const Catch worth{data().getEXP() - experience, data().getEnergy()};
        driver().wait(2);
        return worth;
    }

    /// Whether the group ever gets its turn while every draw for it is `percentile`.
    bool spawnsAt(FishGroup group, int percentile) {
        GameFishLayer& sea = scene().fishLayer();
        // Up to 7200 frames, two minutes of the sea's time, so that the group's turn can come
        // round.
        for (int frame = 0; frame < 60 * 120; ++frame) {
            sea.fishUpdate(1.0f / 60);
            // The fixed draw is in place for this one call and then lifted, so the rest of the sea
            // keeps its usual chance.
            Random::setSource([percentile] { return percentile; });
            const bool spawned = sea.addFishWithFishGroup(group);
            Random::setSource({});
            if (spawned) return true;
        }
        return false;
    }
};

TEST_F(BadgeBonuses, EachExchangeTakesFivePerCentOffAShot) {
    setPlayerLevel(4);
    scene().bottomLayer().setMultiple(10);
    // The full price is 100 and each purchase takes another 5 off it. The purse is refilled every
    // time, so the costs do not add up.
    for (const int cost : {95, 90, 85, 80, 75}) {
        buy(exchange::kCoinSaving);
        data().user.setCoins(1000);
        driver().tap(kOpenWater);
        EXPECT_EQ(coins(), 1000 - cost);
        driver().wait(1);
    }
    // A quarter off ten coins is two and a half; only whole coins are saved.
    scene().bottomLayer().setMultiple(1);
    data().user.setCoins(1000);
    driver().tap(kOpenWater);
    EXPECT_EQ(coins(), 1000 - 8);
}

TEST_F(BadgeBonuses, ACatchIsWorthMoreEnergyAndExperience) {
    setPlayerLevel(45);
    data().setSuperWeaponAvailable(SuperWeaponType::Shark);  // Without a weapon the tank holds nothing.
    const Catch plain = catchATurtle();
    // Without this, a catch worth no energy would satisfy the comparison below with 0 = 0 x 1.1.
    ASSERT_GT(plain.energy, 0);
    buy(kEnergy, 2);
    buy(kExperience, 5);
    const Catch boosted = catchATurtle();
    EXPECT_NEAR(boosted.energy, plain.energy * 1.1, 0.001);
    // Experience is a whole number, so rounding may move it by up to one.
    EXPECT_NEAR(boosted.experience, plain.experience * 1.25, 1);
}

TEST_F(BadgeBonuses, RareFishGainFivePointsOfChance) {
    setPlayerLevel(45);
    for (const auto& [item, group] :
         {std::pair{kGoldFish, FishGroup::Gold}, {kGiantFish, FishGroup::Giant}}) {
        // A draw of 29 fails before the purchase and succeeds after it, while 31 still fails. This
        // fits a chance that rises from 25 to 30.
        EXPECT_FALSE(spawnsAt(group, 29));
        buy(item);
        EXPECT_TRUE(spawnsAt(group, 29));
        EXPECT_FALSE(spawnsAt(group, 31));
    }
}

TEST_F(BadgeBonuses, TheSharkHuntsTwoSecondsLongerForEachExchange) {
    // Fills the tank, opens the weapons from the energy bar, picks the shark and releases it. The
    // time left is read after the same waits in both runs, so the runs can be compared.
    const auto secondsLeftSoonAfterRelease = [this] {
        GameBottomLayer& bar = scene().bottomLayer();
        data().addExtraEnergy(100);
        bar.updateEnergyBarWithActions(false);
        driver().tap(bar.energyBarRect().center());
        driver().wait(0.6f);
        driver().tap(bar.superWeaponItemPosition(SuperWeaponType::Shark));
        driver().wait(0.6f);
        driver().tap(kOpenWater);
        driver().wait(3);
        const unsigned left = data().getSharkTime();
        // Gives this hunt time to end before the next one is measured.
        driver().wait(30);
        return left;
    };
    data().setSuperWeaponAvailable(SuperWeaponType::Shark);
    const unsigned plain = secondsLeftSoonAfterRelease();
    ASSERT_GT(plain, 0u);
    buy(exchange::kSharkTime, 2);
    // Two purchases of two seconds each.
    EXPECT_EQ(secondsLeftSoonAfterRelease(), plain + 4);
}

}  // namespace
}  // namespace lagoon
