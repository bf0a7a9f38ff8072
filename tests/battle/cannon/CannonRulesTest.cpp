/*
 * Checks the rules of firing as plain functions, without a battle or a screen. The first group
 * works out what a shot costs, how long the cannon rests, which rounds leave the barrels and which
 * multiple a balance allows. The second group does the geometry of aiming: the angle of the
 * cannon, the end of a flight and the rebound of a ball.
 */
#include <gmock/gmock.h>

#include "battle/cannon/Aim.h"
#include "battle/cannon/CannonRules.h"
#include "battle/cannon/Multiples.h"

namespace lagoon::cannon_rules {
namespace {

using enum WeaponCode;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatNear;

// Compares a point with a tolerance of 0.01, since the geometry ends in rounded floats.
auto near(float x, float y) { return FieldsAre(FloatNear(x, 0.01f), FloatNear(y, 0.01f)); }
Round bullet(int degrees) { return {Projectile::Bullet, degrees}; }

TEST(CannonRules, BadgesSaveWholeCoinsAndNeverEverything) {
    EXPECT_EQ(shotCost(Basic, 1, badgeSaving(0)), 10);
    // One badge saves less than a whole coin here, so the price stays at 10, while five bring it
    // down to 8. Twenty badges give no saving at all instead of a free shot.
    EXPECT_EQ(shotCost(Basic, 1, badgeSaving(1)), 10);
    EXPECT_EQ(shotCost(Basic, 1, badgeSaving(5)), 8);
    EXPECT_EQ(shotCost(Thunderbolt, 1000, badgeSaving(5)), 75'000);
    EXPECT_EQ(shotCost(Basic, 1, badgeSaving(20)), 10);
}

TEST(CannonRules, PropsChangeTheCooldown) {
    const Loadout laser{.bulletKind = ChallengeBulletType::Laser};
    EXPECT_FLOAT_EQ(cooldownSeconds(Basic, {}, 0.4f), 0.4f);
    // The laser's rest depends on the weapon, 0.25 for Basic and 0.35 for Ink. Rapid fire
    // overrides even the slower one.
    EXPECT_FLOAT_EQ(cooldownSeconds(Basic, laser, 0.4f), 0.25f);
    EXPECT_FLOAT_EQ(cooldownSeconds(Ink, laser, 0.4f), 0.35f);
    EXPECT_FLOAT_EQ(cooldownSeconds(Ink, {.rapidFire = true}, 0.4f), 0.05f);
}

TEST(CannonRules, VolleysFanOutByBarrel) {
    const Loadout two{.extraBarrels = ChallengeCannonCopy::One};
    const Loadout three{.extraBarrels = ChallengeCannonCopy::Two};
    EXPECT_THAT(volley(Basic, two), ElementsAre(bullet(-15), bullet(15)));
    // The order counts as well as the angles: with three barrels the outer two come first and the
    // middle one last.
    EXPECT_THAT(volley(Basic, three), ElementsAre(bullet(30), bullet(-30), bullet(0)));
    EXPECT_THAT(volley(Twin, {}), ElementsAre(bullet(-15), bullet(15)));
    EXPECT_THAT(volley(Ink, three),
                ElementsAre(bullet(30), bullet(-30), bullet(10), bullet(-10), bullet(-30), bullet(10)));
    // A laser replaces the first round only, and the second barrel still fires its bullet at 15
    // degrees. A ball replaces the whole volley, even the several rounds of Ink.
    EXPECT_THAT(volley(Basic, {ChallengeBulletType::Laser, ChallengeCannonCopy::One}),
                ElementsAre(Round{Projectile::Laser}, bullet(15)));
    EXPECT_THAT(volley(Ink, {ChallengeBulletType::Ball}), ElementsAre(Round{Projectile::Ball}));
}

TEST(CannonRules, AShortBalanceFindsTheHighestMultipleItPaysFor) {
    // At 10 coins a step, 45 coins pay for multiple 2 but not for 5, which costs 50. In the next
    // case 100 * 100 uses up the balance exactly, which is allowed.
    EXPECT_EQ(affordableMultiple(10, 10, 45), 2);
    EXPECT_EQ(affordableMultiple(1000, 100, 10'000), 100);
    // The answer is 1 even when the balance does not pay for that. A multiple that is not one of
    // the steps, such as 7, also falls back to 1, although 60 coins would pay for 5.
    EXPECT_EQ(affordableMultiple(5, 10, 0), 1);
    EXPECT_EQ(affordableMultiple(7, 10, 60), 1);
}

TEST(Aim, AnglesAreWholeDegreesClockwiseFromUp) {
    const std::pair<Vec2, int> cases[]{{{0, 0}, 0},    {{50, 0}, 90},    {{-50, 0.9}, -90}, {{0, 80}, 0},
                                       {{30, 40}, 36}, {{-30, 40}, -36}, {{0, 10.9}, 23},   {{0, -20}, 180}};
    for (const auto& [offset, degrees] : cases) {
        EXPECT_EQ(aim::wholeDegrees(offset, {}), degrees) << offset.x << ", " << offset.y;
    }
}

TEST(Aim, AFlightEndsBeyondAScreenThatDoesNotStartAtTheOrigin) {
    // The screen spans 70 to 498 across and 0 to 320 up. With the margin of 50 the right-hand
    // flight ends at x = 548. It covers 264 across and half of that up, from 16 to 148.
    const Rect screen{70, 0, 428, 320};
    EXPECT_THAT(aim::exitPoint({284, 16}, {2, 1}, screen, 50), near(548, 148));
    EXPECT_THAT(aim::exitPoint({284, 16}, {-1, 0}, screen, 50), near(20, 16));
    EXPECT_THAT(aim::exitPoint({284, 16}, {0, 1}, screen, 50), near(284, 370));
}

TEST(Aim, ABallIsMirroredOffWhatItApproaches) {
    EXPECT_THAT(aim::deflected({0, 6}, {0, 10}), near(0, -6));
    EXPECT_THAT(aim::deflected({3, 3}, {0, 10}), near(3, -3));
    EXPECT_THAT(aim::deflected({-3, 3}, {0, 10}), near(-3, -3));
    // This ball is already moving away from the obstacle. Mirroring it again would send it back
    // and could trap it there.
    EXPECT_THAT(aim::deflected({1, -6}, {0, 10}), near(1, -6));
}

}  // namespace
}  // namespace lagoon::cannon_rules
