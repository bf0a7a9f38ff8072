/*
 * Breaks text greedily: `breakLines` takes one paragraph after another and cuts off as much as
 * `firstLineLength` allows until nothing is left. The lines are views into the caller's text,
 * which must outlive them.
 */
#include "engine/ui/LineBreaks.h"

#include "engine/render/Fonts.h"

namespace engine {
namespace {

constexpr char32_t kFirstIdeographic = 0x2e80;
constexpr std::u32string_view kNeverStartALine = U"，。、！？：；）」』”’》】%,.!?:;)";
constexpr std::u32string_view kNeverEndALine = U"（「『“‘《【(";

bool mayBreakBetween(char32_t before, char32_t after) {
    // No break before a blank, so blanks stay at the end of the line they follow.
    if (after == U' ' || kNeverStartALine.find(after) != std::u32string_view::npos) return false;
    if (kNeverEndALine.find(before) != std::u32string_view::npos) return false;
    return before == U' ' || before >= kFirstIdeographic || after >= kFirstIdeographic;
}

// How many characters of a paragraph go on its first line.
std::size_t firstLineLength(std::u32string_view text, bool bold, float maxWidth) {
    constexpr float kRounding = 1e-3f;
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        width += Fonts::advance(text[i], bold);
        // A blank never overflows a line, and `i > 0` ensures progress even if one character is
        // too wide. With characters 1 wide and room for 4, "ab cd" overflows at "d" and is cut
        // before "c".
        if (width > maxWidth + kRounding && text[i] != U' ' && i > 0) return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

TextLine measure(std::u32string_view characters, bool bold) {
    float width = 0;
    for (const char32_t character : characters) width += Fonts::advance(character, bold);
    return {characters, width};
}

}  // namespace

std::vector<TextLine> breakLines(std::u32string_view text, bool bold, float maxWidth) {
    std::vector<TextLine> lines;
    while (true) {
        const std::size_t feed = text.find(U'\n');
        std::u32string_view paragraph = text.substr(0, feed);
        // Runs at least once, so an empty paragraph gives an empty line: "a\n\nb" makes three.
        do {
            std::u32string_view line = paragraph.substr(0, firstLineLength(paragraph, bold, maxWidth));
            // Done before the trimming, so that trimmed blanks do not open the next line.
            paragraph.remove_prefix(line.size());
            while (!paragraph.empty() && line.ends_with(U' ')) line.remove_suffix(1);
            lines.push_back(measure(line, bold));
        } while (!paragraph.empty());
        if (feed == std::u32string_view::npos) return lines;
        text.remove_prefix(feed + 1);
    }
}

}  // namespace engine
