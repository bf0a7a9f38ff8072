#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lagoon {

/// Helpers over byte strings. Only ASCII letters have a case; UTF-8 passes through untouched.
class UtilString {
public:
    static std::string toUpperCase(std::string_view text);
    static std::string toLowerCase(std::string_view text);
    /// Ignores case.
    static bool isStringEqual(std::string_view a, std::string_view b);

    /// From left to right; what was put in is not searched again.
    static std::string replaceAllDistinct(std::string_view text, std::string_view from, std::string_view to);
    /// The pieces between any of the delimiter characters, without the empty ones.
    static std::vector<std::string> componentsSeparatedByString(std::string_view text,
                                                                std::string_view delimiters);
    /// Joins with exactly one "/", and leaves none at the end of `second`.
    static std::string appendFilePath(std::string_view first, std::string_view second);

    static std::string base64Encode(std::string_view bytes);
    static std::string base64Decode(std::string_view text);
    /// 32 lower-case hexadecimal digits.
    static std::string stringMD5(std::string_view bytes);
};

}  // namespace lagoon
