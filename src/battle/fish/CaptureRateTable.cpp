/*
 * Turns a curve of four corner rates into a fixed grid of whole-number odds. The constructor
 * samples rateAt for the grid's cells, and rate afterwards reads the stored numbers without
 * computing anything. Within rateAt the fish level is blended first, once for the weak and once
 * for the strong cannon, and the cannon level then blends those two results.
 */
#include "battle/fish/CaptureRateTable.h"

#include <algorithm>
#include <cmath>

namespace lagoon {
namespace {

constexpr int kUnstretchedFishLevels = 10;

float power(float base, float exponent) { return std::pow(base, exponent); }

// A larger exponent pulls a fraction between 0 and 1 closer to 0, so the curve stays near the weak
// corner for longer. With 41 cannon levels, level 21 lies halfway, and 0.5 to the power 3.4 leaves
// about 0.095.
float cannonExponent(int cannonLevel) {
    if (cannonLevel <= 3) return 2.0f;
    if (cannonLevel <= 5) return 2.5f;
    if (cannonLevel <= 8) return 2.8f;
    if (cannonLevel <= 12) return 3.0f;
    if (cannonLevel <= 17) return 3.2f;
    return 3.4f;
}

/// From `small` at v = 0 to `large` at v = 1. The weights are deliberately not the binomial ones.
float blendOverFish(float small, float large, float v) {
    const float rest = 1 - v;
    // The weights don't add up to 1 between the ends. At v = 0.5 `small` weighs 0.03125 and
    // `large` 1.59375, so the result can exceed both corners.
    const float largeWeight = 20 * v * power(rest, 4) + 15 * power(v, 2) * power(rest, 3) +
                              10 * power(v, 3) * power(rest, 2) + 5 * power(v, 4) * rest + power(v, 5);
    return small * power(rest, 5) + large * largeWeight;
}

/// From `weak` at u = 0 to `strong` at u = 1.
float blendOverCannon(float weak, float strong, float u) {
    const float rest = 1 - u;
    const float middle =
        u * power(rest, 4) + power(u, 2) * power(rest, 3) + power(u, 3) * power(rest, 2) + power(u, 4) * rest;
    return power(rest, 5) * weak + 5 * strong * middle + power(u, 5) * strong;
}

}  // namespace

int CaptureCurve::rateAt(int cannonLevel, int fishLevel) const {
    const float v = static_cast<float>(fishLevel - 1) / (fishLevels - 1);
    const float u =
        power(static_cast<float>(cannonLevel - 1) / (cannonLevels - 1), cannonExponent(cannonLevel));
    float rate = blendOverCannon(blendOverFish(weakCannonSmallFish, weakCannonLargeFish, v),
                                 blendOverFish(strongCannonSmallFish, strongCannonLargeFish, v), u);
    // Both bounds guard the index; from level 6 on the rate stays as blended.
    if (cannonLevel >= 1 && cannonLevel <= std::ssize(beginnerFactors))
        rate *= beginnerFactors[cannonLevel - 1];
    return truncateRate(rate * kCaptureRateScale);
}

int truncateRate(float rate) {
    // Converting a float beyond the range of int is undefined, so the value is clamped first.
    // Infinities and NaN, as from a level count of 1, become 0.
    constexpr float kLimit = 1e9f;
    return std::isfinite(rate) ? static_cast<int>(std::clamp(rate, -kLimit, kLimit)) : 0;
}

CaptureRateTable::CaptureRateTable(const CaptureCurve& curve) {
    for (int cannon = 1; cannon <= kLevels; ++cannon) {
        auto& row = rates_[cannon - 1];
        for (int fish = 1; fish <= kUnstretchedFishLevels; ++fish) row[fish - 1] = curve.rateAt(cannon, fish);
        // Even columns are sampled and the odd ones before them averaged. Column 12 holds the
        // curve at 11, column 40 the curve at 25, and column 11 the mean of columns 10 and 12
        // without its fraction. The passes must run upwards, because each reads the column that
        // the one before it wrote.
        for (int column = kUnstretchedFishLevels + 2; column <= kLevels; column += 2) {
            const int sample = curve.rateAt(cannon, (column + kUnstretchedFishLevels) / 2);
            row[column - 1] = sample;
            row[column - 2] = (sample + row[column - 3]) / 2;
        }
    }
}

int CaptureRateTable::rate(int cannonLevel, int fishLevel) const {
    return rates_[std::clamp(cannonLevel, 1, kLevels) - 1][std::clamp(fishLevel, 1, kLevels) - 1];
}

}  // namespace lagoon
