/*
 * Keeps the settings in one table, whose rows tie a key to a member, a default and a rule. The
 * constructor copies the defaults; command-line assignments and files both end in set(), which
 * finds the row, applies the rule and only then stores the value. Errors travel back as text, and
 * no text means success. A new setting needs a member and a row here, and the readers then accept
 * it without change.
 */
#include "platform/Settings.h"

#include <algorithm>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Ref.h"
#include "engine/io/Files.h"
#include "engine/io/TextObject.h"
#include "engine/io/TextureArchive.h"
#include "engine/net/Http.h"

namespace platform {
namespace {

// Answers what a value should be, if it is not.
using Rule = std::optional<std::string> (*)(std::string_view value);

// The rules answer through this: nothing for a sound value, otherwise the words that set() puts
// after "must be".
std::optional<std::string> unless(bool sound, std::string wanted) {
    return sound ? std::nullopt : std::optional(std::move(wanted));
}

std::optional<std::string> oneOf(std::string_view value, const std::vector<std::string_view>& choices) {
    return unless(std::ranges::count(choices, value) > 0, fmt::format("one of {}", fmt::join(choices, ", ")));
}

std::optional<std::string> anyText(std::string_view) { return std::nullopt; }

std::optional<std::string> address(std::string_view value) {
    return unless(value.empty() || engine::Http::isWebAddress(value), "empty, or an http or https address");
}

std::optional<std::string> rootAddress(std::string_view value) {
    // address() answers nothing when the value is good, hence the negation. An address without its
    // final slash is refused.
    return unless(value.empty() || (!address(value) && value.ends_with('/')),
                  "empty, or an http or https address that ends in /");
}

std::optional<std::string> modelKey(std::string_view value) {
    // A lower bound only: longer keys pass, and the characters are not looked at.
    return unless(value.size() >= 24, "at least 24 characters long");
}

// The server and the publisher hold the same text, of this length, or nothing that is signed matches.
template <std::size_t Length>
std::optional<std::string> sharedText(std::string_view value) {
    // Counts bytes, not letters: a Chinese character takes three in UTF-8, so five of them fill
    // 15.
    return unless(value.size() == Length, fmt::format("{} characters long", Length));
}

std::optional<std::string> analyticsKey(std::string_view value) {
    // Capitals are refused, so "AB" fails where "ab" would pass.
    const auto isLowerHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    return unless(value.size() == 24 && std::ranges::all_of(value, isLowerHex),
                  "24 lower-case hexadecimal digits");
}

std::optional<std::string> archiveKey(std::string_view value) {
    // Uses the parser that reads the key at launch, so what is accepted here can also be read
    // there.
    return unless(engine::TextureArchive::parseKey(value).has_value(), "32 hexadecimal digits");
}

// A row that names no rule takes any text. The key and default are views, so they must point at
// text that lives as long as the table, as literals do.
struct Setting {
    std::string_view key;
    std::string Settings::*member;
    std::string_view initial;
    Rule rule = anyText;
};

// The secrets here are placeholders: a publisher sets the ones that its servers have.
constexpr Setting kSettings[] = {
    {"server_url", &Settings::serverUrl, "", rootAddress},
    {"application_secret", &Settings::applicationSecret, "change-me-secret", sharedText<16>},
    {"model_key", &Settings::modelKey, LAGOON_MODEL_KEY, modelKey},
    {"archive_key", &Settings::archiveKey, LAGOON_ARCHIVE_KEY, archiveKey},
    {"analytics_key", &Settings::analyticsKey, "000000000000000000000000", analyticsKey},
    {"parameter_salt", &Settings::parameterSalt, "change-me-salts", sharedText<15>},
    {"portal_url", &Settings::portalUrl, "", address},
    {"invitation_url", &Settings::invitationUrl, "", address},
    {"ios_jump_id", &Settings::iosJumpId, ""},
    {"android_jump_scheme", &Settings::androidJumpScheme, ""},
    {"social_app_id", &Settings::socialAppId, ""},
    {"invitation_salt", &Settings::invitationSalt, ""},
    {"language", &Settings::language, "system",
     [](auto value) {
         return oneOf(value, {"system", "en", "zh"});
     }},
    {"store", &Settings::store, "ask",
     [](auto value) {
         return oneOf(value, {"ask", "approve", "cancel", "fail"});
     }},
    {"network", &Settings::network, "wifi",
     [](auto value) {
         return oneOf(value, {"wifi", "mobile", "none"});
     }},
    {"log_level", &Settings::logLevel, "warning",
     [](auto value) {
         return oneOf(value, {"debug", "info", "warning", "error"});
     }},
};

}  // namespace

Settings::Settings() {
    // Defaults are stored without passing their rules, so a new row's default has to be matched to
    // its rule by hand.
    for (const Setting& setting : kSettings) this->*setting.member = setting.initial;
}

Settings& Settings::current() {
    static engine::Immortal<Settings> instance;
    return *instance;
}

std::optional<std::string> Settings::set(std::string_view key, std::string_view value) {
    const Setting* setting = std::ranges::find(kSettings, key, &Setting::key);
    // Keys must match exactly, including case. The message names the key, which is not secret.
    if (setting == std::end(kSettings)) return fmt::format("there is no setting \"{}\"", key);
    // Returning before the assignment leaves the former value in place when the new one is
    // refused. The message gives the rule and not the value.
    if (const auto wanted = setting->rule(value))
        return fmt::format("the setting \"{}\" must be {}", key, *wanted);
    this->*setting->member = value;
    return std::nullopt;
}

std::optional<std::string> Settings::assign(std::string_view assignment) {
    // Only the first sign divides, so a value may contain more of them: "a=b=c" gives key "a" and
    // value "b=c". "portal_url=" sets an empty text, which that rule allows.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) return "a setting is written KEY=VALUE";
    return set(assignment.substr(0, equals), assignment.substr(equals + 1));
}

std::optional<std::string> Settings::readFile(const std::string& path) {
    if (!engine::Files::exists(path)) return std::nullopt;
    const auto object = engine::parseTextObject(engine::Files::read(path).value_or(""));
    if (!object) return fmt::format("{} is not a JSON object of texts", path);
    for (const auto& [key, value] : *object) {
        // Stops at the first error. Settings taken before it stay changed, so a failed file may
        // have been applied in part.
        if (const auto error = set(key, value)) return fmt::format("{}: {}", path, *error);
    }
    return std::nullopt;
}

}  // namespace platform
