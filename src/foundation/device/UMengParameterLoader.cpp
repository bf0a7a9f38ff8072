/*
 * Finds the value of a tunable parameter and brings it into the form that callers parse. An online
 * value comes first, and the key decides how it is read: checked against a digest, picked by
 * language, passed on raw, or decoded from letters into digits. If there is none, or if the digest
 * or language form is not as expected, the built-in default is used, undecoded. loadInt and
 * loadFloat parse whatever load returns.
 */
#include "foundation/device/UMengParameterLoader.h"

#include <algorithm>
#include <span>

#include "foundation/device/OnlineDefaults.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/JsonParser.h"
#include "foundation/text/UtilString.h"
#include "platform/Analytics.h"
#include "platform/Settings.h"

namespace lagoon {
namespace {

constexpr std::string_view kDigestKeys[] = {"D2B29D2C1D4435C2", "E3EB55B8B0ED3EA9"};
constexpr std::string_view kPerLanguageKeys[] = {"C8F8E39E55B7DE22", "E55B722C8FDE8E39"};
constexpr std::string_view kRawKeys[] = {
    "0776DCB1D826D34E",
    "2E1640C89C7C6E0C",
    "KvGiftCodeUrl",
    "KvSocketUrl",
    "downloadURL",
    "localizedFileUpdateUrl",
    "more_button_hd_url",
    "force_update_list",
    "ee68484d65a09d47",
    "silent_update",
    "game_about_content",
    "game_about_content_cmcc",
    "game_about_content_unicom",
    "game_about_content_telecom",
};

// The publisher's alphabet for numbers: each of these characters stands for the digit in the same place.
constexpr std::string_view kPublished = "LAGONVYERSBCDFHIJKMPQTUWXZ!*~";
// Must stay as long as kPublished, since a position found there is used as an index here. Several
// characters share a digit: L, B and Q all give 0. The last three give the decimal point.
constexpr std::string_view kDigits = "01234567890123456789012345...";

bool isAmong(std::string_view key, std::span<const std::string_view> keys) {
    return std::ranges::any_of(keys,
                               [&](std::string_view other) { return UtilString::isStringEqual(key, other); });
}

std::string builtIn(std::string_view key) {
    const auto found = onlineDefaults().find(key);
    if (found == onlineDefaults().end()) return "";
    return GameHelper::isChinese() ? found->second.chinese : found->second.english;
}

std::optional<std::string> inOurLanguage(std::string_view json) {
    // Expects an object such as {"data": {"cn": "1,5", "en": "2,6"}}. If the entry for the current
    // language is missing or is not text, the caller falls back to the default.
    const Value text = JsonParser::infoFromString(json)["data"][GameHelper::isChinese() ? "cn" : "en"];
    return text.isText() ? std::optional(text.text()) : std::nullopt;
}

}  // namespace

std::string UMengParameterLoader::load(std::string_view key) {
    const std::string& online = platform::Analytics::getConfigParams(key);
    if (online.empty()) return builtIn(key);
    if (isAmong(key, kDigestKeys)) return parseMD5(online).value_or(builtIn(key));
    if (isAmong(key, kPerLanguageKeys)) return inOurLanguage(online).value_or(builtIn(key));
    // Decoding is the rule for unlisted keys, so a new key that holds words or an address has to
    // join kRawKeys. Otherwise http would come out as 4119.
    return isAmong(key, kRawKeys) ? online : convertStringToNumber(online);
}

int UMengParameterLoader::loadInt(std::string_view key) { return IntValueFromString(load(key)); }

float UMengParameterLoader::loadFloat(std::string_view key) { return floatValueFromString(load(key)); }

std::optional<std::string> UMengParameterLoader::parseMD5(std::string_view text) {
    const Dictionary envelope = JsonParser::infoFromString(text);
    const Value& data = envelope["data"];
    const std::string digest =
        UtilString::stringMD5(data.text() + platform::Settings::current().parameterSalt);
    // A "data" that is not text is refused whatever its digest. The order of data and salt in the
    // digest has to be the one the publisher used.
    if (!data.isText() || !UtilString::isStringEqual(envelope["md5"].text(), digest)) return std::nullopt;
    return data.text();
}

std::string UMengParameterLoader::convertStringToNumber(std::string_view text) {
    // Upper case comes first because the alphabet has capitals only: l!va becomes L!VA and then
    // 0.51. Digits, commas and points are not in the alphabet and stay. An exponent would not
    // survive, as E stands for 7.
    std::string number = UtilString::toUpperCase(text);
    for (char& character : number) {
        if (const std::size_t at = kPublished.find(character); at != kPublished.npos) character = kDigits[at];
    }
    return number;
}

}  // namespace lagoon
