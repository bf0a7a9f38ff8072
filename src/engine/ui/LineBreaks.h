#pragma once

#include <string_view>
#include <vector>

namespace engine {

struct TextLine {
    std::u32string_view characters;
    /// In multiples of the font size.
    float width;
};

/// Cuts a text at its line feeds and, where a line would be wider than `maxWidth` (in multiples of the font
/// size), after a blank or between Chinese characters; a word that fits no line is cut where it must be.
/// Leading blanks stay. There is always at least one line.
std::vector<TextLine> breakLines(std::u32string_view text, bool bold, float maxWidth);

}  // namespace engine
