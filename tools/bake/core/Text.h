#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The language of a picture, a string table or a catalogue.
enum class Language { Chinese, English };

std::string_view trimmed(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

/// The characters of a UTF-8 text, each as a text of its own.
std::vector<std::string> characters(std::string_view text);

/// The number that the whole of `text` spells, if it does.
std::optional<double> parseNumber(std::string_view text);

/// A number with at most four decimals and no trailing zeros.
std::string formatNumber(double number);

/// The line, counted from 1, on which the byte at `offset` lies.
int lineAt(std::string_view text, std::ptrdiff_t offset);

/// One language's half of "中文|English". A text without a bar serves both.
std::string_view inLanguage(std::string_view text, Language language);

}  // namespace bake
