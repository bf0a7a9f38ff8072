#include "engine/core/Utf8.h"

#include <bit>

namespace engine::utf8 {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCharacter = 0x10ffff;
constexpr int kBitsPerContinuation = 6;

bool isContinuation(char byte) { return (byte & 0xc0) == 0x80; }

int continuationsFor(char32_t character) {
    return (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
}

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || !isContinuation(text.front())) return kReplacement;
        character = character << kBitsPerContinuation | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    const bool sound = continuationsFor(character) == length - 1 && character <= kLastCharacter;
    return sound ? character : kReplacement;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encode(std::u32string_view characters) {
    constexpr unsigned char kLeads[] = {0, 0xc0, 0xe0, 0xf0};
    std::string text;
    for (const char32_t character : characters) {
        int left = continuationsFor(character);
        text += static_cast<char>(kLeads[left] | character >> (kBitsPerContinuation * left));
        while (left-- > 0)
            text += static_cast<char>(0x80 | (character >> (kBitsPerContinuation * left) & 0x3f));
    }
    return text;
}

std::string_view truncate(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    while (bytes > 0 && isContinuation(text[bytes])) --bytes;
    return text.substr(0, bytes);
}

}  // namespace engine::utf8
