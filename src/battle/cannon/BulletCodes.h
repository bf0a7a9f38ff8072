#pragma once

namespace lagoon {

/// What a bullet is. A prop can load the cannon with the first four; the two nets are thrown by the
/// bullet layer.
enum class ChallengeBulletType { Ordinary, Laser, Ball, PenetratingBall, UpgradeNet, BombNet };

enum class BulletStatus {
    Penetrating,  ///< In flight, and asks for every fish that it crosses.
    Flying,       ///< In flight; the first fish that it touches opens its net.
    NetOpen,      ///< Catches what it touches. Balls and beams are born like this.
    Dismissed,    ///< Spent: the next capture pass drops it.
};

/// How many barrels fire beside the first, which decides how wide a volley fans out.
enum class ChallengeCannonCopy { None, One, Two, Three };

/// The barrel that a bullet of a volley leaves from.
enum class ChallengeCannonTag { First, Second, Third, Fourth };

}  // namespace lagoon
