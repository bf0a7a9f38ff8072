/*
 * Computes the price, the pause, the projectiles and the speed of a shot from the weapon and the
 * loaded props. Every function depends on its arguments and constant tables alone, so calls can
 * come in any order. volley is the centre: it picks the main projectile, chooses how wide to fan
 * out and adds the bullets of further barrels.
 */
#include "battle/cannon/CannonRules.h"

#include <algorithm>
#include <array>

namespace lagoon::cannon_rules {
namespace {

constexpr double kSavingPerBadgeItem = 0.05;
constexpr float kRapidFireSeconds = 0.05f;
constexpr float kBasicWithPropSeconds = 0.25f;
constexpr float kUsualSeconds = 0.2f;

// By the number of extra barrels, then by barrel.
constexpr std::array<std::array<int, 4>, 4> kBarrelDegrees{{
    {0, 0, 0, 0},
    {-15, 15, 0, 0},
    {30, -30, 0, 0},
    {30, -30, 10, -10},
}};

ChallengeCannonCopy builtInBarrels(WeaponCode weapon) {
    switch (weapon) {
        case WeaponCode::Twin: return ChallengeCannonCopy::One;
        case WeaponCode::Cerberus: return ChallengeCannonCopy::Two;
        case WeaponCode::Ink: return ChallengeCannonCopy::Three;
        default: return ChallengeCannonCopy::None;
    }
}

// A prop's bullets take the place of the weapon's own.
Projectile mainProjectile(WeaponCode weapon, ChallengeBulletType kind) {
    if (kind == ChallengeBulletType::Laser) return Projectile::Laser;
    // Any kind other than Ordinary and Laser comes out as a ball, whatever the weapon.
    if (kind != ChallengeBulletType::Ordinary) return Projectile::Ball;
    switch (weapon) {
        case WeaponCode::Candy: return Projectile::CandyBall;
        case WeaponCode::Boomerang: return Projectile::Boomerang;
        case WeaponCode::Thunderbolt: return Projectile::Thunderbolt;
        default: return Projectile::Bullet;
    }
}

}  // namespace

float badgeSaving(int badgeItems) {
    const auto saving = static_cast<float>(badgeItems * kSavingPerBadgeItem);
    // Four items save 0.2. A share that isn't strictly between 0 and 1 counts as no saving.
    return saving > 0 && saving < 1 ? saving : 0;
}

int shotCost(WeaponCode weapon, int multiple, float saving) {
    const int price = multiple * weaponCostFactor(weapon);
    // The saving is cut to whole coins, so fractions go against the player: a price of 7 with 0.2
    // saves 1.4, cut to 1, and costs 6.
    return std::max(0, price - static_cast<int>(static_cast<float>(price) * saving));
}

float cooldownSeconds(WeaponCode weapon, const Loadout& loadout, float basicSeconds) {
    // Rapid fire comes first and overrides every weapon's own interval.
    if (loadout.rapidFire) return kRapidFireSeconds;
    switch (weapon) {
        case WeaponCode::Basic:
            return loadout.bulletKind == ChallengeBulletType::Ordinary ? basicSeconds : kBasicWithPropSeconds;
        case WeaponCode::Phantom: return 0.1f;
        case WeaponCode::Thunderbolt:
        case WeaponCode::Venom: return 0.3f;
        case WeaponCode::Ink: return 0.35f;
        default: return kUsualSeconds;
    }
}

int barrelDegrees(ChallengeCannonCopy copies, ChallengeCannonTag barrel) {
    return kBarrelDegrees.at(static_cast<std::size_t>(copies)).at(static_cast<std::size_t>(barrel));
}

std::vector<Round> volley(WeaponCode weapon, const Loadout& loadout) {
    const ChallengeCannonCopy builtIn = builtInBarrels(weapon);
    // A weapon's own barrels decide the angles; the prop's count does so only for a weapon without
    // any.
    const ChallengeCannonCopy fan = builtIn == ChallengeCannonCopy::None ? loadout.extraBarrels : builtIn;

    std::vector<Round> rounds;
    const auto addBullets = [&](int firstBarrel, ChallengeCannonCopy lastBarrel) {
        for (int barrel = firstBarrel; barrel <= static_cast<int>(lastBarrel); ++barrel) {
            rounds.push_back({Projectile::Bullet, barrelDegrees(fan, ChallengeCannonTag{barrel})});
        }
    };

    const Projectile main = mainProjectile(weapon, loadout.bulletKind);
    if (main == Projectile::Bullet) {
        // Starts at barrel 0 and includes the built-in ones: Twin gives -15 and 15.
        addBullets(0, builtIn);
    } else {
        // A main projectile that isn't a plain bullet flies straight along the aim and replaces
        // the built-in barrels too.
        rounds.push_back({main});
    }
    // Barrel 0 has been served, so the prop's bullets start at 1, and with None the loop doesn't
    // run. Basic with two extra barrels fires at 30, -30 and 0.
    addBullets(1, loadout.extraBarrels);
    return rounds;
}

float bulletSpeedRate(WeaponCode weapon, float baseRate) {
    switch (weapon) {
        case WeaponCode::Phantom: return baseRate + 0.1f;
        // Doubles the distance from the normal rate of 1: 1.2 becomes 1.4, and 1 stays 1.
        case WeaponCode::Killer: return (baseRate - 1) * 2 + 1;
        default: return baseRate;
    }
}

std::optional<int> temporaryLevel(PropType prop) {
    switch (prop) {
        case PropType::CannonLevel8: return 8;
        case PropType::CannonLevel10: return 10;
        case PropType::CannonLevel12: return 12;
        case PropType::CannonLevel15: return 15;
        case PropType::CannonLevel20: return 20;
        case PropType::CannonLevel30: return 30;
        case PropType::CannonLevel40: return 40;
        default: return std::nullopt;
    }
}

}  // namespace lagoon::cannon_rules
