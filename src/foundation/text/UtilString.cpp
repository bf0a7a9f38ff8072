/*
 * Offers small text helpers that read views and return new strings, leaving their input alone.
 * Case is handled byte by byte for ASCII letters, so the result does not depend on the locale.
 * Base64 is passed on to its own functions, and digests come from Crypto++.
 */
#include "foundation/text/UtilString.h"

#include <algorithm>
#include <array>

// Has to precede md5.h, which declares the CryptoPP::Weak namespace only when this is set.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/md5.h>
#include <fmt/format.h>

#include "foundation/text/Base64.h"

namespace lagoon {
namespace {

// Not the C library's, whose answers depend on the locale.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string mapped(std::string_view text, char (*convert)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), convert);
    return result;
}

}  // namespace

std::string UtilString::toUpperCase(std::string_view text) { return mapped(text, upper); }

std::string UtilString::toLowerCase(std::string_view text) { return mapped(text, lower); }

bool UtilString::isStringEqual(std::string_view a, std::string_view b) {
    // Folds both sides while comparing, so no copies are made.
    return std::ranges::equal(a, b, {}, upper, upper);
}

std::string UtilString::replaceAllDistinct(std::string_view text, std::string_view from,
                                           std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever, so the text is then returned unchanged.
    // Replacing "aa" by "a" in "aaa" gives "aa", as the search resumes behind the match and never
    // sees the new text.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> UtilString::componentsSeparatedByString(std::string_view text,
                                                                 std::string_view delimiters) {
    std::vector<std::string> pieces;
    for (std::size_t start = text.find_first_not_of(delimiters); start != text.npos;) {
        const std::size_t end = text.find_first_of(delimiters, start);
        // After the last delimiter `end` is npos; substr clips the huge length to what is left,
        // and the next search ends the loop. Splitting ",a;;b" at ",;" gives "a" and "b".
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
    return pieces;
}

std::string UtilString::appendFilePath(std::string_view first, std::string_view second) {
    while (first.ends_with('/')) first.remove_suffix(1);
    while (second.ends_with('/')) second.remove_suffix(1);
    while (second.starts_with('/')) second.remove_prefix(1);
    // "a/" and "/b/" give "a/b". A `first` of "/" is stripped to nothing, but the slash added here
    // restores the root: "/b".
    return fmt::format("{}/{}", first, second);
}

std::string UtilString::base64Encode(std::string_view bytes) { return base64_encode(bytes); }

std::string UtilString::base64Decode(std::string_view text) { return base64_decode(text); }

std::string UtilString::stringMD5(std::string_view bytes) {
    using CryptoPP::Weak::MD5;
    std::array<CryptoPP::byte, MD5::DIGESTSIZE> digest{};
    MD5().CalculateDigest(digest.data(), reinterpret_cast<const CryptoPP::byte*>(bytes.data()), bytes.size());
    // Each byte takes two digits with a leading zero, so 10 becomes "0a" and the 16 bytes make 32
    // characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace lagoon
