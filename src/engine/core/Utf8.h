#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

/// Bytes that are not UTF-8 become the replacement character.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

/// The longest start of `text` that has at most `bytes` bytes and splits no character.
std::string_view truncate(std::string_view text, std::size_t bytes);

}  // namespace engine::utf8
