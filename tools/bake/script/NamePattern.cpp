/*
 * Expands a name with braces into the frames it stands for. expandName fills in the variables,
 * then expand replaces the first pair of braces by each choice in turn and calls itself on the
 * result until none is left. Earlier braces thus vary slowest: a{1..2}{x,y} gives a1x, a1y, a2x,
 * a2y.
 */
#include "bake/script/NamePattern.h"

#include "bake/core/Problems.h"
#include "bake/core/Text.h"

namespace bake {
namespace {

constexpr int kLongestRange = 1000;

// t stops short of 1 and u reaches it: four frames give t 0, 0.25, 0.5, 0.75 and u from 0 to 1 in
// thirds. A single frame has u 0, which avoids dividing by zero.
Variables positionOf(int number, int index, int count) {
    return {{"n", std::to_string(number)},
            {"i", std::to_string(index)},
            {"count", std::to_string(count)},
            {"t", formatNumber(1.0 * index / count)},
            {"u", formatNumber(count > 1 ? 1.0 * index / (count - 1) : 0)}};
}

std::vector<NamedFrame> spellRange(std::string_view from, std::string_view to) {
    const auto first = parseNumber(from);
    const auto last = parseNumber(to);
    if (!first || !last || *first < 0 || *last < *first || *last > kLongestRange) {
        fail("{{{}..{}}} is no range", from, to);
    }
    const int count = static_cast<int>(*last - *first) + 1;
    // A leading zero sets the width: 08..11 gives 08, 09, 10, 11.
    const std::size_t digits = from.starts_with('0') ? from.size() : 1;
    std::vector<NamedFrame> frames;
    for (int index = 0; index < count; ++index) {
        const int number = static_cast<int>(*first) + index;
        frames.push_back({fmt::format("{:0{}}", number, digits), positionOf(number, index, count), true});
    }
    return frames;
}

std::vector<NamedFrame> spellList(std::string_view list) {
    const std::vector<std::string> entries = split(list, ',');
    std::vector<NamedFrame> frames;
    for (const std::string& entry : entries) {
        const int index = static_cast<int>(frames.size());
        const std::vector<std::string> sides = split(entry, ':');
        frames.push_back({sides.front(), positionOf(index + 1, index, static_cast<int>(entries.size()))});
        // An entry without a colon is both name and item.
        frames.back().variables["item"] = sides.back();
    }
    return frames;
}

void expand(const NamedFrame& frame, std::vector<NamedFrame>& frames) {
    const std::string_view name = frame.name;
    const auto open = name.find('{');
    if (open == name.npos) return frames.push_back(frame);
    const auto close = name.find('}', open);
    if (close == name.npos) fail("'{}' has no closing brace", name);

    const std::string_view inside = name.substr(open + 1, close - open - 1);
    const auto dots = inside.find("..");
    for (const NamedFrame& choice : dots == inside.npos
                                        ? spellList(inside)
                                        : spellRange(inside.substr(0, dots), inside.substr(dots + 2))) {
        NamedFrame next{fmt::format("{}{}{}", name.substr(0, open), choice.name, name.substr(close + 1)),
                        frame.variables, frame.numbered || choice.numbered};
        for (const auto& [key, value] : choice.variables) {
            // A range sets the position variables even after another range, while a list after a
            // range adds just its item. In {1..3}{a,b} n follows the range.
            if (choice.numbered || !frame.numbered || key == "item") next.variables[key] = value;
        }
        expand(next, frames);
    }
}

}  // namespace

std::vector<NamedFrame> expandName(std::string_view pattern, const Variables& variables) {
    // Substituting first removes the braces of ${...} before expand looks for any, and lets
    // variables supply the ends of a range.
    NamedFrame whole{substitute(pattern, {variables}), variables};
    // merge keeps keys that exist already, so the caller's own n or t wins over these defaults.
    whole.variables.merge(positionOf(1, 0, 1));
    std::vector<NamedFrame> frames;
    expand(whole, frames);
    return frames;
}

}  // namespace bake
