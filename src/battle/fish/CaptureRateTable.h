#pragma once

#include <array>

namespace lagoon {

/// Capture rates are whole numbers of ten-thousandths.
inline constexpr int kCaptureRateScale = 10000;

/// Drops the fraction of a computed rate. Nonsense from a mistuned parameter reads as 0.
int truncateRate(float rate);

/// The surface that blends four corner rates over cannon level and fish level.
struct CaptureCurve {
    float weakCannonSmallFish = 0;
    float weakCannonLargeFish = 0;
    float strongCannonSmallFish = 0;
    float strongCannonLargeFish = 0;
    float cannonLevels = 0;
    float fishLevels = 0;
    std::array<float, 5> beginnerFactors{};  ///< For cannon levels 1 to 5.

    /// The arithmetic is single-precision throughout; the published odds depend on its rounding.
    int rateAt(int cannonLevel, int fishLevel) const;
};

/// The curve sampled for 40 cannon levels and 40 fish levels. Above fish level 10 the curve is
/// stretched to twice its length, so that large fish differ less from one another.
class CaptureRateTable {
public:
    static constexpr int kLevels = 40;

    explicit CaptureRateTable(const CaptureCurve& curve);

    /// Levels outside 1 to 40 read the nearest row or column.
    int rate(int cannonLevel, int fishLevel) const;

private:
    std::array<std::array<int, kLevels>, kLevels> rates_{};
};

}  // namespace lagoon
