#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lagoon {

/// Every tunable value of the game, by key: what the publisher has set online, else the built-in default,
/// else the empty text. Nothing is cached, so an answer changes as soon as the online configuration does.
class UMengParameterLoader {
public:
    static std::string load(std::string_view key);
    /// The number that the value begins with; 0 for the empty text.
    static int loadInt(std::string_view key);
    static float loadFloat(std::string_view key);

    /// The "data" of a JSON object whose "md5" is the digest of that data and our salt; else none.
    static std::optional<std::string> parseMD5(std::string_view text);
    /// Decodes the letters in which numbers are published. Plain numbers and lists pass unchanged.
    static std::string convertStringToNumber(std::string_view text);
};

}  // namespace lagoon
