#pragma once

#include <string>
#include <utility>
#include <vector>

namespace bake {

/// The shapes of a text's letters at size 1. y is 0 halfway up the capitals (of the middle line, when there
/// are several), so that texts with and without descenders sit alike.
struct Outline {
    /// One command of an SVG path.
    struct Step {
        char command;
        std::vector<std::pair<double, double>> points;
    };

    std::vector<Step> steps;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool emboldened = false;  ///< The plain Chinese font has no bold, so its strokes were thickened already.

    /// SVG path data, scaled and then moved by x and y.
    std::string path(double x, double y, double scaleX, double scaleY) const;
};

/// Sets `text` in the game's fonts. `alignment` runs from 0 (left) to 1 (right); lines wrap at `width` unless
/// that is 0. Throws when the fonts lack a character.
Outline traceText(const std::string& text, bool title, double alignment, double width);

}  // namespace bake
