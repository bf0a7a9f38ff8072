#pragma once

#include <optional>
#include <vector>

#include "foundation/codes/FishType.h"

namespace lagoon {

/// One of the sixteen formations. 1 to 13 come from the shoal timer, 14 to 16 from baits.
using ShoalType = int;

inline constexpr ShoalType kWhalesAndSharksShoal = 14;
inline constexpr ShoalType kWhaleShoal = 15;
inline constexpr ShoalType kSharkShoal = 16;

constexpr bool isShoalType(ShoalType type) { return type >= 1 && type <= kSharkShoal; }
constexpr bool isBaitShoal(ShoalType type) { return type >= kWhalesAndSharksShoal && type <= kSharkShoal; }

/// The shoal that a bait code calls in, if it calls one.
constexpr std::optional<ShoalType> shoalOfBait(int bait) {
    switch (bait) {
        case 303: return kSharkShoal;
        case 306: return kWhaleShoal;
        case 307: return kWhalesAndSharksShoal;
        default: return std::nullopt;
    }
}

enum class ShoalMovement {
    Horizontal,  ///< One formation, from right to left.
    Vertical,    ///< Two formations, one falling and one rising.
    Crossing,    ///< Two formations along the diagonals.
};

/// Where one fish swims in its formation: `x` points behind the front, `y` above the centre line.
struct FormationPlace {
    FishType kind;
    float x;
    float y;
};

ShoalMovement shoalMovement(ShoalType type);

/// The seconds that a crossing takes at speed 1.
float shoalCrossingSeconds(ShoalType type);

/// The fish of one formation; none for a number that names no shoal.
std::vector<FormationPlace> shoalFormation(ShoalType type);

}  // namespace lagoon
