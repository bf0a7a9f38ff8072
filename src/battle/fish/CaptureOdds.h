#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/codes/WeaponCode.h"

namespace lagoon {

/// A weapon's place in the tuning lists, 0 to 9. Weapons without a place of their own share the basic one's.
using WeaponIndex = int;
WeaponIndex weaponIndexOf(WeaponCode weapon);

/// One adjustment of a weapon's odds.
struct WCPRule {
    enum class Kind { None = 0, CannonLevelOffset = 1, RateMultiplier = 2 };

    int number = 0;
    Kind kind = Kind::None;
    float value = 0;
};

/// A weapon's control parameters: four rules, numbered from 1.
struct WCP {
    std::array<WCPRule, 4> rules;

    /// 0 unless the rule is an offset.
    int cannonLevelOffset(int ruleNumber) const;
    /// 1 unless the rule is a multiplier.
    float rateMultiplier(int ruleNumber) const;
};

/// For effective cannon levels from `min` to `max`, the rate is derived from the table's row `value`.
struct CaptureRateParam {
    int min = 0;
    int max = 0;
    int value = 0;

    bool operator==(const CaptureRateParam&) const = default;
};
using CaptureRanges = std::vector<CaptureRateParam>;

/// The online values that shape the odds. An item missing from a list reads as 0.
struct CaptureTuning {
    float allRate = 1;
    std::vector<float> cannonRates;  ///< By weapon index.
    std::vector<float> levelRates;   ///< Four bands of player levels for each weapon index.
    int cannonLevelOffset = 0;
    float finalMultiplier = 1;
    CaptureRanges beginnerRanges;  ///< In force until the player's level passes the last `max`.
    CaptureRanges veteranRanges;
    float rangeDivisor = 1;
    float rangeFactor = 1;
};

struct CaptureAttempt {
    WeaponCode weapon = WeaponCode::Basic;
    int playerLevel = 1;
    int fishLevel = 1;
};

using CaptureRateLookUp = std::function<int(int cannonLevel, int fishLevel)>;

/// The odds of an attempt in ten-thousandths. It succeeds when a draw from 0 to 9999 is not above them.
int captureOdds(const CaptureAttempt& attempt, const CaptureTuning& tuning, const CaptureRateLookUp& rateOf);

/// Appends the pieces of `text` between separators to `out`, empty ones included.
void split(std::string_view text, std::string_view separator, std::vector<std::string>& out);

std::vector<float> parseRateList(std::string_view text);

/// Reads triples of integers up to the first white space; none unless they come out even.
std::optional<CaptureRanges> parseCaptureRanges(std::string_view text);

/// Reads groups of a weapon code and four rules of three numbers each into `weapons`.
void parseWeaponRules(std::string_view text, std::map<WeaponCode, WCP>& weapons);

}  // namespace lagoon
