/*
 * Checks how online parameters are read: a published value wins if it can be decoded and verified,
 * otherwise the built-in default is used. It then checks the GameHelper functions that rest on
 * such parameters. Published values stay in force for later loads and nothing here withdraws them,
 * so defaults are read before the same key is published, and the order of the tests matters.
 */
#include <gtest/gtest.h>

#include "engine/scene/Application.h"
#include "foundation/device/OnlineDefaults.h"
#include "foundation/device/UMengParameterLoader.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/UtilString.h"
#include "platform/Analytics.h"
#include "platform/Settings.h"

namespace lagoon {
namespace {

// Publishes a value and reads it back through the loader, as the game would. Some tests call it
// only for the publishing.
std::string published(std::string_view key, std::string value) {
    platform::Analytics::setConfigParam(key, std::move(value));
    return UMengParameterLoader::load(key);
}

TEST(OnlineParameters, DefaultsReadBackInTheirTextForm) {
    EXPECT_EQ(onlineDefaults().size(), 153u);
    // Defaults are handed out as text whatever their type: a fraction gets six decimals, a whole
    // number none.
    EXPECT_EQ(UMengParameterLoader::load("cannon_fire_interval"), "0.200000");
    EXPECT_EQ(UMengParameterLoader::load("dlcjbg"), "25");
    EXPECT_EQ(UMengParameterLoader::load("fsstmin"), "");

    const auto entries = [](const char* key) {
        return UtilString::componentsSeparatedByString(UMengParameterLoader::load(key), ",").size();
    };
    // A square table of 13 by 13 rates, 169 entries in one comma-separated text.
    EXPECT_EQ(entries("new_weapon_rate"), 13u * 13);
    EXPECT_EQ(entries("catch_fishing_LevelRate"), 40u);
    EXPECT_EQ(entries("E3EB55B8B0ED3EA9"), 37u);
}

TEST(OnlineParameters, NumbersAreDecodedAndAddressesAreNot) {
    EXPECT_EQ(published("cannon_fire_interval", "l!gv"), "0.25");
    // A value that is already plain digits, signs, commas and spaces passes through unchanged.
    EXPECT_EQ(published("capture_rate_param_12", "1, -2.5,30"), "1, -2.5,30");
    // The keys differ in the case of "url", and the address must come back letter for letter,
    // capital included.
    for (const char* key : {"KvGiftCodeUrl", "kvgiftcodeurl", "downloadURL", "localizedFileUpdateUrl"}) {
        EXPECT_EQ(published(key, "https://Example.org/a"), "https://Example.org/a") << key;
    }
}

TEST(OnlineParameters, AValueWithAWrongDigestGivesWayToTheDefault) {
    constexpr std::string_view kKey = "D2B29D2C1D4435C2";
    // Taken before anything is published under this key; afterwards the default could no longer be
    // told apart.
    const std::string builtIn = UMengParameterLoader::load(kKey);
    const std::string digest = UtilString::stringMD5("1,2" + platform::Settings::current().parameterSalt);

    // The digest covers the data followed by the salt, and its letters may be upper or lower case.
    EXPECT_EQ(published(kKey, formatText(R"({"data":"1,2","md5":"%s"})", UtilString::toUpperCase(digest))),
              "1,2");
    EXPECT_EQ(published(kKey, formatText(R"({"data":"1,3","md5":"%s"})", digest)), builtIn);
    // Neither data without a digest nor bare text is accepted for this key.
    EXPECT_EQ(published(kKey, R"({"data":"1,2"})"), builtIn);
    EXPECT_EQ(published(kKey, "1,2"), builtIn);
}

TEST(OnlineParameters, PricesFollowTheLanguage) {
    constexpr std::string_view kKey = "C8F8E39E55B7DE22";
    Application::setLanguage(Language::Chinese);
    EXPECT_TRUE(UMengParameterLoader::load(kKey).starts_with("3,10,"));
    EXPECT_EQ(published(kKey, R"({"data":{"cn":"6","en":"0.99"}})"), "6");
    Application::setLanguage(Language::English);
    // Nothing is published anew here: the language is applied at each load, so the same value now
    // yields its English part.
    EXPECT_EQ(UMengParameterLoader::load(kKey), "0.99");
    // Data that is not split by language is refused, and the English default returns.
    EXPECT_TRUE(published(kKey, R"({"data":[1]})").starts_with("0.49,"));
}

TEST(OnlineParameters, UpdateListsAreReadForOurChannelOnly) {
    EXPECT_FALSE(GameHelper::trySilentUpdate("1.0"));
    published("force_update_list", R"({"LagoonVoyagerHuaWei":["1.0"],"Other":["2.0"]})");
    EXPECT_TRUE(GameHelper::isNeedFroceUpdataVersion("1.0"));
    EXPECT_FALSE(GameHelper::isNeedFroceUpdataVersion("2.0"));

    published("ee68484d65a09d47", R"({"LagoonVoyagerHuaWei":[4,5]})");
    // The argument is an index from 0 into our channel's list: 1 picks the second entry, 5. An
    // index past the end or below zero gives 0.
    EXPECT_EQ(GameHelper::forceCheckUpdate(1), 5);
    EXPECT_EQ(GameHelper::forceCheckUpdate(2), 0);
    EXPECT_EQ(GameHelper::forceCheckUpdate(-1), 0);
}

TEST(OnlineParameters, ExperienceFollowsTheFormulaAndNeverOverflows) {
    // Level 5000 exceeds the range of int and is held at INT_MAX instead of wrapping to a negative
    // amount.
    const std::pair<int, int> kLevels[] = {{0, 1},   {1, 76},  {2, 180},       {3, 273},
                                           {4, 365}, {5, 469}, {5000, INT_MAX}};
    for (const auto& [level, needed] : kLevels)
        EXPECT_EQ(GameHelper::expNeededAtLevel(level), needed) << level;
}

TEST(OnlineParameters, AnUnreadableFactorDoesNotMakeLevelsFree) {
    // Published only after the exact amounts were checked above, since the value stays in force.
    published("d6b01e04265a7ac1", "?");
    EXPECT_GT(GameHelper::expNeededAtLevel(7), 0);
}

}  // namespace
}  // namespace lagoon
