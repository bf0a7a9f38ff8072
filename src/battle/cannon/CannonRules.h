#pragma once

#include <optional>
#include <vector>

#include "battle/cannon/BulletCodes.h"
#include "foundation/codes/PropType.h"
#include "foundation/codes/WeaponCode.h"

/// What a shot costs, how soon the next may follow and what leaves the barrels.
namespace lagoon::cannon_rules {

/// What the loaded props do to the cannon.
struct Loadout {
    ChallengeBulletType bulletKind = ChallengeBulletType::Ordinary;
    ChallengeCannonCopy extraBarrels = ChallengeCannonCopy::None;
    bool rapidFire = false;
};

enum class Projectile { Bullet, Ball, CandyBall, Boomerang, Laser, Thunderbolt };

/// One projectile of a volley, and how far clockwise from the aim it leaves.
struct Round {
    Projectile projectile;
    int degrees = 0;

    bool operator==(const Round&) const = default;
};

/// The share of a shot's price that the player's exchanged badge sets save.
float badgeSaving(int badgeItems);

/// The coins that one shot takes.
int shotCost(WeaponCode weapon, int multiple, float saving);

/// `basicSeconds` is the basic cannon's interval, which is tuned online.
float cooldownSeconds(WeaponCode weapon, const Loadout& loadout, float basicSeconds);

/// How far clockwise from the aim a barrel points.
int barrelDegrees(ChallengeCannonCopy copies, ChallengeCannonTag barrel);

/// Everything that one shot fires, in order.
std::vector<Round> volley(WeaponCode weapon, const Loadout& loadout);

/// The speed factor of a weapon's bullets, given that of the basic cannon's.
float bulletSpeedRate(WeaponCode weapon, float baseRate);

/// The cannon level that a prop lends, if it is one of those.
std::optional<int> temporaryLevel(PropType prop);

}  // namespace lagoon::cannon_rules
