#pragma once

namespace lagoon {

/// A prop is a temporary power loaded into the battle. The numbers are stored in saves and double as
/// item codes in the bag, the shop and gift lists, so they never change.
enum class PropType : int {
    Laser = 0,
    Sword = 1,
    Pause = 2,
    SpeedUp = 3,
    Ball = 4,
    PenetratingBall = 5,
    TwoBarrels = 6,
    ThreeBarrels = 7,
    RapidFire = 8,
    CannonLevel8 = 9,
    CannonLevel10 = 10,
    CannonLevel12 = 11,
    CannonLevel15 = 12,
    CannonLevel20 = 13,
    DoubleScore = 14,
    FourfoldScore = 15,
    EightfoldScore = 16,
    Shark = 17,
    CannonLevel30 = 18,
    CannonLevel40 = 19,
    // The rest have a board on the prop bar and no effect.
    RivalPause = 20,
    Scatter = 21,
    Hole = 22,
    Ripple = 23,
    Ink = 24,
    RivalShark = 25,
    RivalLaser = 26,
    RivalSpeedUp = 27,
};

inline constexpr int kPropTypeCount = 28;

/// What a prop's count measures. Stored in saves.
enum class PropCountType : int { None = 0, Seconds = 1, Shots = 2 };

constexpr int toInt(PropType type) { return static_cast<int>(type); }

/// Whether an item code names a prop, as opposed to a bait, a gem or a cannon.
constexpr bool isPropCode(int code) { return code >= 0 && code < kPropTypeCount; }

/// The props that take the cannon over with bullets or barrels of their own.
constexpr bool isCannonProp(PropType type) {
    using enum PropType;
    return type == Laser || type == Ball || type == PenetratingBall || type == TwoBarrels ||
           type == ThreeBarrels;
}

/// The props that lend the player a stronger cannon for a while.
constexpr bool isCannonUpgrade(PropType type) {
    using enum PropType;
    return (type >= CannonLevel8 && type <= CannonLevel20) || type == CannonLevel30 || type == CannonLevel40;
}

constexpr PropCountType countTypeOf(PropType type) {
    using enum PropType;
    if (!isPropCode(toInt(type))) return PropCountType::None;
    const bool perShot = type == Laser || type == Ball || type == PenetratingBall || type == Hole ||
                         type == Ripple || type == RivalLaser;
    return perShot ? PropCountType::Shots : PropCountType::Seconds;
}

}  // namespace lagoon
