#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// What differs from one installation to the next. The host fills it in before the launch, from
/// settings.json in the data folder and from the command line; Settings.cpp has the keys and the defaults.
/// Keys, secrets and salts are never to be logged.
struct Settings {
    /// The game server's root, ending in "/". Empty means no server, and the game is fully playable so.
    std::string serverUrl;
    /// 16 characters, shared with the server.
    std::string applicationSecret;
    std::string modelKey;
    /// 32 hexadecimal digits; engine::TextureArchive::parseKey reads it.
    std::string archiveKey;
    std::string analyticsKey;
    /// 15 characters, for the online parameters that carry a digest.
    std::string parameterSalt;
    std::string portalUrl;
    std::string invitationUrl;
    std::string iosJumpId;
    std::string androidJumpScheme;
    std::string socialAppId;
    std::string invitationSalt;

    /// "en", "zh", or "system".
    std::string language;
    /// How the stand-in for the store and the adverts answers: "ask", "approve", "cancel" or "fail".
    std::string store;
    /// What the stand-in says of the network: "wifi", "mobile" or "none".
    std::string network;
    /// "debug", "info", "warning" or "error".
    std::string logLevel;

    /// With the defaults.
    Settings();
    static Settings& current();

    /// Each answers what is wrong, if anything, without quoting the value.
    std::optional<std::string> set(std::string_view key, std::string_view value);
    /// "KEY=VALUE"
    std::optional<std::string> assign(std::string_view assignment);
    /// A JSON object of texts; a missing file is no error.
    std::optional<std::string> readFile(const std::string& path);
};

}  // namespace platform
