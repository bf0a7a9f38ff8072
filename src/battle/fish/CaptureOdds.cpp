/*
 * Computes the odds of a catch from values passed in, without reading parameters or rolling dice
 * itself. The parsers turn comma-separated text into rate lists, ranges and weapon rules, and
 * `captureOdds` combines these with a built-in weapon table and a look-up supplied by the caller.
 * A weapon's position in that table is also its index into the rate lists, which ties the text's
 * layout to the table's order.
 */
#include "battle/fish/CaptureOdds.h"

#include <algorithm>
#include <cstdlib>

#include "battle/fish/CaptureRateTable.h"

namespace lagoon {
namespace {

struct WeaponOdds {
    WeaponCode code;
    // The cannon level before the tuning's offset is added, used both as the table row and to
    // match ranges.
    int baseLevel;
    float rate;
    int outgrownAbove;  ///< Above this player level the rate is scaled by `outgrownFactor`.
    double outgrownFactor;
};

// Moving or inserting an entry would shift which items of the rate lists belong to which weapon.
constexpr std::array kWeapons = std::to_array<WeaponOdds>({
    {WeaponCode::Basic, 4, 1.0f, 10, 0.7},
    {WeaponCode::Twin, 4, 1.0f, 10, 0.7},
    {WeaponCode::Heavy, 30, 1.0f, 10, 0.7},
    {WeaponCode::Candy, 40, 1.0f, 10, 0.7},
    {WeaponCode::Cerberus, 10, 1.0f, 22, 0.8},
    {WeaponCode::Boomerang, 22, 1.0f, 22, 0.8},
    {WeaponCode::Venom, 40, 1.2f, 22, 0.8},
    {WeaponCode::Killer, 30, 1.0f, 26, 0.85},
    {WeaponCode::Ink, 20, 1.0f, 31, 0.85},
    {WeaponCode::Thunderbolt, 40, 1.1f, 37, 0.85},
});

/// The first player level of each band of the level-rate list. Below the first, all weapons share item 0.
constexpr std::array kLevelBands{10, 20, 30, 35};

// A missing item counts as 0, which makes the whole product 0, so a list that is too short leaves
// only a matching range to give a rate.
float itemOf(const std::vector<float>& list, int index) { return index < std::ssize(list) ? list[index] : 0; }

// Each weapon has four items in a row, one per band. Weapon index 2 at player level 25 has reached
// two bands and gets item 2 * 4 + 2 - 1 = 9. Item 0 serves the first weapon at levels 10 to 19 as
// well as all weapons below 10.
int levelRateIndex(WeaponIndex weapon, int playerLevel) {
    const auto bands = std::ranges::count_if(kLevelBands, [=](int first) { return playerLevel >= first; });
    return bands == 0 ? 0 : static_cast<int>(weapon * std::ssize(kLevelBands) + bands - 1);
}

// The limit itself still has the full rate: Venom gives 1.2 at player level 22 and 1.2 * 0.8 =
// 0.96 at 23.
float weaponRate(const WeaponOdds& weapon, int playerLevel) {
    if (playerLevel <= weapon.outgrownAbove) return weapon.rate;
    return static_cast<float>(weapon.rate * weapon.outgrownFactor);
}

const CaptureRanges& rangesFor(const CaptureTuning& tuning, int playerLevel) {
    // Only the last range is consulted, so the one with the highest maximum must stand last. Its
    // maximum is compared with the player's level here, though `captureOdds` compares it with the
    // cannon level.
    const bool beginner = !tuning.beginnerRanges.empty() && playerLevel <= tuning.beginnerRanges.back().max;
    return beginner ? tuning.beginnerRanges : tuning.veteranRanges;
}

std::vector<std::string> commaPieces(std::string_view text) {
    std::vector<std::string> pieces;
    split(text, ",", pieces);
    return pieces;
}

// Text that is not a number becomes 0 and raises no error, here and in `realOf`.
int integerOf(const std::string& piece) { return std::atoi(piece.c_str()); }
float realOf(const std::string& piece) { return static_cast<float>(std::atof(piece.c_str())); }

const WCPRule* ruleOfKind(const WCP& weapon, int ruleNumber, WCPRule::Kind kind) {
    // Rules are numbered from 1. A number out of range, or a rule of another kind, gives null, and
    // the callers fall back to values that change nothing: an offset of 0 or a multiplier of 1.
    if (ruleNumber < 1 || ruleNumber > std::ssize(weapon.rules)) return nullptr;
    const WCPRule& rule = weapon.rules[ruleNumber - 1];
    return rule.kind == kind ? &rule : nullptr;
}

}  // namespace

WeaponIndex weaponIndexOf(WeaponCode weapon) {
    const auto found = std::ranges::find(kWeapons, weapon, &WeaponOdds::code);
    // An unknown weapon is treated as the first in the table.
    return found == kWeapons.end() ? 0 : static_cast<WeaponIndex>(found - kWeapons.begin());
}

int WCP::cannonLevelOffset(int ruleNumber) const {
    const WCPRule* rule = ruleOfKind(*this, ruleNumber, WCPRule::Kind::CannonLevelOffset);
    return rule ? truncateRate(rule->value) : 0;
}

float WCP::rateMultiplier(int ruleNumber) const {
    const WCPRule* rule = ruleOfKind(*this, ruleNumber, WCPRule::Kind::RateMultiplier);
    return rule ? rule->value : 1;
}

int captureOdds(const CaptureAttempt& attempt, const CaptureTuning& tuning, const CaptureRateLookUp& rateOf) {
    const WeaponIndex index = weaponIndexOf(attempt.weapon);
    const int cannonLevel = kWeapons[index].baseLevel + tuning.cannonLevelOffset;
    const auto tableRate = [&](int row) { return static_cast<float>(rateOf(row, attempt.fishLevel)); };

    const float factor = weaponRate(kWeapons[index], attempt.playerLevel) *
                         itemOf(tuning.levelRates, levelRateIndex(index, attempt.playerLevel)) *
                         itemOf(tuning.cannonRates, index) * tuning.allRate;
    int rate = truncateRate(tableRate(cannonLevel) * factor);

    // A range replaces the rate outright, and the last one that matches wins.
    for (const CaptureRateParam& range : rangesFor(tuning, attempt.playerLevel)) {
        // Both ends are included. If no range matches, the table rate above stands, as for base
        // level 22 against ranges that end at 15.
        if (cannonLevel < range.min || cannonLevel > range.max) continue;
        // None of the weapon, level or cannon rates enter here. If the row holds 500, with a
        // divisor of 10, cannon level 4 and a factor of 1, the rate is 500 / 10 * 4 = 200.
        rate = truncateRate(tableRate(range.value) / tuning.rangeDivisor * static_cast<float>(cannonLevel) *
                            tuning.rangeFactor);
    }
    // The final multiplier applies to either kind of rate.
    return truncateRate(static_cast<float>(rate) * tuning.finalMultiplier);
}

void split(std::string_view text, std::string_view separator, std::vector<std::string>& out) {
    // An empty separator would be found at once every time and never shorten the text, so the loop
    // is skipped and the text stays whole.
    while (!separator.empty()) {
        const size_t end = text.find(separator);
        if (end == std::string_view::npos) break;
        out.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The remainder is added even when empty, so "1,,2" gives three pieces and empty text gives
    // one. Pieces are appended to whatever `out` already holds.
    out.emplace_back(text);
}

std::vector<float> parseRateList(std::string_view text) {
    std::vector<float> rates;
    for (const std::string& piece : commaPieces(text)) rates.push_back(realOf(piece));
    return rates;
}

std::optional<CaptureRanges> parseCaptureRanges(std::string_view text) {
    // Reading stops at the first white space, so a space after a comma cuts off the rest of the
    // list.
    const std::vector<std::string> pieces = commaPieces(text.substr(0, text.find_first_of(" \t\r\n")));
    if (pieces.size() % 3 != 0) return std::nullopt;
    CaptureRanges ranges;
    for (size_t i = 0; i < pieces.size(); i += 3) {
        ranges.push_back({integerOf(pieces[i]), integerOf(pieces[i + 1]), integerOf(pieces[i + 2])});
    }
    return ranges;
}

void parseWeaponRules(std::string_view text, std::map<WeaponCode, WCP>& weapons) {
    // A weapon takes its code and then three pieces for each rule, so this must stay in step with
    // the size of `WCP::rules`. An incomplete group at the end is ignored: 27 pieces set two
    // weapons.
    constexpr size_t kPiecesPerWeapon = 13;
    const std::vector<std::string> pieces = commaPieces(text);
    for (size_t next = 0; next + kPiecesPerWeapon <= pieces.size();) {
        WCP& weapon = weapons[static_cast<WeaponCode>(integerOf(pieces[next++]))];
        for (WCPRule& rule : weapon.rules) {
            // The number is stored, but `ruleOfKind` finds a rule by its position in the list.
            rule.number = integerOf(pieces[next++]);
            rule.kind = static_cast<WCPRule::Kind>(integerOf(pieces[next++]));
            rule.value = realOf(pieces[next++]);
        }
    }
}

}  // namespace lagoon
