/*
 * Small helpers for taking source text apart and writing numbers back. They keep no state; trimmed
 * and inLanguage return views into the caller's text, which must outlive them.
 */
#include "bake/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace bake {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    // Text of blanks alone ends here, before npos could enter the arithmetic below.
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    // Starting with one piece makes an empty text yield one empty piece, and "a," yield "a" and
    // "".
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> result;
    for (const char byte : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx. In C3 A9, the first byte opens a
        // character and the second joins it.
        const bool continues = (byte & 0xc0) == 0x80;
        if (!continues || result.empty()) result.emplace_back();
        result.back() += byte;
    }
    return result;
}

std::optional<double> parseNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must reach the end of the text, so "12px" is refused, as are "inf" and "nan".
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::string formatNumber(double number) {
    std::string text = fmt::format("{:.4f}", number);
    // 2.5 goes from "2.5000" to "2.5", and 3 from "3.0000" through "3." to "3". A tiny negative
    // such as -0.00001 ends as "-0", which becomes "0".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text == "-0" ? "0" : text;
}

int lineAt(std::string_view text, std::ptrdiff_t offset) {
    const auto before = text.substr(0, static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    return 1 + static_cast<int>(std::ranges::count(before, '\n'));
}

std::string_view inLanguage(std::string_view text, Language language) {
    const auto bar = text.find('|');
    if (bar == text.npos) return text;
    // Only the first bar divides, so the English half may contain more of them.
    return language == Language::Chinese ? text.substr(0, bar) : text.substr(bar + 1);
}

}  // namespace bake
