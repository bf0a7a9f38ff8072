/*
 * Decides whether a touch catches a fish, by joining the online parameters to the arithmetic of
 * `captureOdds`. `capCheckWithCannonLevel` first asks whether the score kept for the kind already
 * guarantees the catch; if not, it gathers the current tuning, computes the odds and rolls against
 * them. `getCaptureRate` is the table look-up handed to that computation. Some parameters are read
 * once and kept, some are kept from the first time they parse, and the rest are read again for
 * every check.
 */
#include "battle/fish/CaptureDecision.h"

#include "battle/fish/CaptureRateTable.h"
#include "battle/fish/GameFish.h"
#include "data/DataManager.h"
#include "foundation/device/UMengParameterLoader.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

using Online = UMengParameterLoader;

constexpr int kDefenseLevels = 2;

/// The values that are read once, so that the odds do not shift under a running game.
struct FixedTuning {
    CaptureCurve curve{Online::loadFloat("ficaraxa"),
                       Online::loadFloat("ficaraxb"),
                       Online::loadFloat("ficaraxc"),
                       Online::loadFloat("ficaraxd"),
                       Online::loadFloat("ficaraxn"),
                       Online::loadFloat("ficaraxm"),
                       {Online::loadFloat("F9E2B4C4D05985FD"), Online::loadFloat("B70960C641C9810F"),
                        Online::loadFloat("09068678A4080F22"), Online::loadFloat("9C8C3DD78541F18E"),
                        Online::loadFloat("2D93FC8E6D7D6BA2")}};
    float guaranteeFactor = Online::loadFloat("fish_support_value");
    float rangeDivisor = Online::loadFloat("capture_rate_param_3");
    float rangeFactor = Online::loadFloat("capture_rate_param_4");
    bool helpsBeginners = Online::loadInt("cannon_convert_switch") == 1;
    int beginnerBoost = Online::loadInt("cannon_level_convert_param_1");
    int levelsPerBoost = Online::loadInt("cannon_level_convert_param_2");
};

// The values are read on the first call, so the online parameters should be loaded by then; later
// changes to them are not seen.
const FixedTuning& fixedTuning() {
    static const FixedTuning tuning;
    return tuning;
}

std::optional<CaptureRateTable> rateTable;

/// A list of ranges that is kept once its parameter has parsed; until then the built-in one stands in.
class OnlineRanges {
public:
    OnlineRanges(std::string_view key, CaptureRanges builtIn) : key_(key), builtIn_(std::move(builtIn)) {}

    const CaptureRanges& get() {
        // Parsing is tried again on each call until it succeeds, after which the parameter is not
        // read any more. Text that is empty or not made of whole triples counts as not parsed.
        if (!parsed_) parsed_ = parseCaptureRanges(Online::load(key_));
        return parsed_ ? *parsed_ : builtIn_;
    }

private:
    // This does not own its text, so the key must outlive the object, as a string literal does.
    std::string_view key_;
    CaptureRanges builtIn_;
    std::optional<CaptureRanges> parsed_;
};

std::map<WeaponCode, WCP>& weaponRules() {
    static std::map<WeaponCode, WCP> rules;
    return rules;
}

/// The cannon levels that a beginner is lent; one fewer every few player levels.
int beginnerBoost(const FixedTuning& tuning, int playerLevel) {
    // The second test also keeps the division below from dividing by zero. With a boost of 5 and 3
    // levels per step, a player of level 7 is lent 5 - 7 / 3 = 3 levels, and from level 15 on
    // none.
    if (!tuning.helpsBeginners || tuning.levelsPerBoost <= 0) return 0;
    return std::max(0, tuning.beginnerBoost - playerLevel / tuning.levelsPerBoost);
}

/// Every miss scores the price of a shot for its kind. Once that outweighs the fish, the next touch wins.
bool isCatchGuaranteed(FishType kind, int coins, WeaponCode weapon) {
    DataManager& data = DataManager::sharedManager();
    const auto captureGuarantee = static_cast<float>(data.getAllFishScoreWithType(kind));
    // The score belongs to the kind, not to one fish. With a fish worth 50 coins and a factor of
    // 2, the touch that finds a score of 100 or more wins and the score is recovered.
    if (captureGuarantee >= static_cast<float>(coins) * fixedTuning().guaranteeFactor) {
        data.recoverAllFishScoreWithType(kind);
        return true;
    }
    // This happens before the roll in `capCheckWithCannonLevel`, so a touch that then wins by
    // chance has added to the score as well.
    data.addAllFishScoreWithType(kind, GameHelper::getCannonLevel(weapon));
    return false;
}

}  // namespace

void initWeaponControlParameter() {
    static std::string parsed;
    std::string text = Online::load("new_weapon_rate");
    if (text == parsed) return;
    // Parsing writes into the existing map, so a weapon that the new text leaves out keeps its
    // earlier rules.
    parseWeaponRules(text, weaponRules());
    parsed = std::move(text);
}

int caculateCannonLevelOffset(WeaponCode weapon, int ruleNumber) {
    initWeaponControlParameter();
    // The subscript adds an entry with default rules for a weapon that the parameter did not name.
    return weaponRules()[weapon].cannonLevelOffset(ruleNumber);
}

float caculateCaptureRate(WeaponCode weapon, int ruleNumber) {
    initWeaponControlParameter();
    return weaponRules()[weapon].rateMultiplier(ruleNumber);
}

CaptureTuning currentCaptureTuning(WeaponCode weapon) {
    // Each triple is the lowest and highest cannon level it covers, then the table row to read
    // instead: levels 6 to 10 read row 15. Being static, the lists are shared by all weapons.
    static OnlineRanges beginnerRanges("capture_rate_param_13", {{1, 5, 16}, {6, 10, 15}, {11, 15, 14}});
    static OnlineRanges veteranRanges("capture_rate_param_12",
                                      {{1, 9, 13}, {10, 12, 12}, {13, 15, 11}, {16, 40, 10}});
    return {.allRate = Online::loadFloat("catch_fishing_allRate"),
            .cannonRates = parseRateList(Online::load("catch_fishing_cannonRate")),
            .levelRates = parseRateList(Online::load("catch_fishing_LevelRate")),
            .cannonLevelOffset = caculateCannonLevelOffset(weapon, 1),
            // The basic cannon's first rule is the master dial of all weapons.
            .finalMultiplier = caculateCaptureRate(WeaponCode::Basic, 1),
            .beginnerRanges = beginnerRanges.get(),
            .veteranRanges = veteranRanges.get(),
            .rangeDivisor = fixedTuning().rangeDivisor,
            .rangeFactor = fixedTuning().rangeFactor};
}

// The level and factor arguments play no part; the weapon's own base level is used instead. A fish
// under defense is judged as if it were two levels higher.
bool GameFish::capCheckWithCannonLevel(int /*level*/, float /*factor*/, WeaponCode weapon) const {
    if (isCatchGuaranteed(kind_, coinValue(), weapon)) return true;
    const CaptureAttempt attempt{weapon, DataManager::sharedManager().getUserLevel(),
                                 getFishLevel() + (defenseSeconds_ > 0 ? kDefenseLevels : 0)};
    const int odds = captureOdds(attempt, currentCaptureTuning(weapon), GameHelper::getCaptureRate);
    // A roll equal to the odds is still a catch.
    return odds >= Random::below(kCaptureRateScale);
}

// Computes straight from the curve, without the table, the clamp or the beginner's boost.
int GameHelper::caculateCaptureRateWithCannonLevelAndFishLevel(int cannonLevel, int fishLevel) {
    return fixedTuning().curve.rateAt(cannonLevel, fishLevel);
}

void GameHelper::setupCaptureRateDataTable() { rateTable.emplace(fixedTuning().curve); }

int GameHelper::getCaptureRate(int cannonLevel, int fishLevel) {
    if (!rateTable) setupCaptureRateDataTable();
    const int boost = beginnerBoost(fixedTuning(), DataManager::sharedManager().getUserLevel());
    // The clamp comes before the boost, so level 0 with a boost of 3 reads row 4. `captureOdds`
    // looks up the rows named by ranges through here too, so the boost shifts those as well.
    return rateTable->rate(std::clamp(cannonLevel, 1, CaptureRateTable::kLevels) + boost, fishLevel);
}

}  // namespace lagoon
