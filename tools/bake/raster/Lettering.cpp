/*
 * Replaces a <lettering> element by a group of paths that show its text, fitted into a box.
 * Request reads the attributes, fitHeight() traces the text and finds a size that is low enough,
 * and draw() squeezes it to the width and stacks the depth, the rim and the letters. Outlines are
 * measured in units of the letter size, so a scale is a size in the drawing's units.
 */
#include "bake/raster/Lettering.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bake/core/Problems.h"
#include "bake/raster/Outline.h"

namespace bake {
namespace {

// Stands for a missing box; draw() compares the width with it to tell whether there is one.
constexpr double kNoLimit = 10000;
constexpr double kDefaultSize = 28;
constexpr double kOutlinePerSize = 0.11;
constexpr double kNarrowest = 0.82;
constexpr double kSmallestWrappedSize = 8;
constexpr double kWrapShrinking = 0.94;
// The fonts' boldest weights are still thin under an outline, so the letters are thickened by this much.
constexpr double kHeftPerSize = 0.035;
// Removed at the end, as fill or stroke would otherwise remain on the group. Attributes not named
// here, such as a transform, stay.
constexpr std::array kOwnAttributes{"x",       "y",     "w",    "h",     "size", "fill",     "stroke",
                                    "outline", "depth", "font", "align", "wrap", "narrowest"};

/// A <lettering> element's attributes, with their defaults.
struct Request {
    explicit Request(pugi::xml_node element) : element(element) {}

    double number(const char* name, double otherwise) const {
        return *element.attribute(name).value() ? element.attribute(name).as_double() : otherwise;
    }
    std::string word(const char* name, const char* otherwise) const {
        return *element.attribute(name).value() ? element.attribute(name).value() : otherwise;
    }

    pugi::xml_node element;
    // The fields are initialised in this order and build on those above. Size 28 gives an outline
    // of 3.08, and w=100 then leaves a width of 93.84. An empty attribute counts as missing.
    double size = number("size", kDefaultSize);
    double outline = number("outline", size* kOutlinePerSize);
    double depth = number("depth", 0);
    double boxWidth = number("w", kNoLimit);
    double width = boxWidth - 2 * outline;
    double height = number("h", kNoLimit) - 2 * outline - depth;
    std::string fill = word("fill", "#fff");
    std::string stroke = word("stroke", "#0a2447");
    double alignment = word("align", "") == "left" ? 0 : word("align", "") == "right" ? 1 : 0.5;
};

std::string textOf(pugi::xml_node element) {
    std::string text = element.text().get();
    // Erasing the backslash moves the n into its place, which is then overwritten by the line
    // break.
    for (auto at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) text.erase(at, 1)[at] = '\n';
    return text;
}

// The outline, and the size at which it is no higher than the box.
std::pair<Outline, double> fitHeight(const Request& request) {
    const std::string text = textOf(request.element);
    const bool title = request.word("font", "plain") == "title";
    const bool wraps = request.element.attribute("wrap").as_bool();
    // Smaller letters may need fewer lines, so wrapped text is traced anew at 28, 26.32 and so on
    // until it fits or falls below the smallest size. Unwrapped text keeps its shape, so one trace
    // is enough.
    for (double size = request.size;; size *= kWrapShrinking) {
        Outline outline = traceText(text, title, request.alignment, wraps ? request.width / size : 0);
        // The text is centred on y, so its taller half counts twice: a height of 48 with top -0.6
        // and bottom 0.5 allows 48 / 1.2 = 40.
        const double largest = request.height / (2 * std::max(-outline.top, outline.bottom));
        if (!wraps || size <= largest || size < kSmallestWrappedSize)
            return {std::move(outline), std::min(size, largest)};
    }
}

void addPath(pugi::xml_node group, const std::string& path, const std::string& paint, double spread,
             double drop) {
    pugi::xml_node node = group.append_child("path");
    node.append_attribute("d") = path.c_str();
    node.append_attribute("fill") = paint.c_str();
    node.append_attribute("stroke") = paint.c_str();
    node.append_attribute("stroke-width") = spread;
    node.append_attribute("stroke-linejoin") = "round";
    node.append_attribute("transform") = fmt::format("translate(0 {})", drop).c_str();
}

void draw(const Request& request) {
    const auto [outline, tallest] = fitHeight(request);
    if (outline.steps.empty()) return;
    if (request.width <= 0 || request.height <= 0)
        fail("there is no room for \"{}\"", textOf(request.element));

    const double inkWidth = outline.right - outline.left;
    const double scaleX = std::min(tallest, request.width / inkWidth);
    // Letters are first narrowed, and lose height only beyond that limit. With tallest 28, a width
    // of 100 and ink 5 wide, scaleX is 20 and scaleY 20 / 0.82 = 24.4.
    const double scaleY = std::min(tallest, scaleX / request.number("narrowest", kNarrowest));
    // Without a box, x is the edge or the middle that the text is aligned to.
    const double room = request.boxWidth == kNoLimit ? 0 : request.width;
    const double left = request.number("x", 0) - room / 2 + (room - inkWidth * scaleX) * request.alignment;
    const std::string path = outline.path(left - outline.left * scaleX,
                                          request.number("y", 0) - request.depth / 2, scaleX, scaleY);

    // Doubled because half of a stroke lies inside the letter. The root lets the rim shrink more
    // slowly than the letters: at a quarter of the size it keeps half its width.
    const double rim = 2 * request.outline * std::sqrt(scaleY / request.size);
    // Later paths cover earlier ones, so the lowered copy comes first and the fill last.
    if (request.depth > 0) addPath(request.element, path, request.stroke, rim, request.depth);
    if (rim > 0) addPath(request.element, path, request.stroke, rim, 0);
    addPath(request.element, path, request.fill, outline.emboldened ? 0 : scaleY * kHeftPerSize, 0);
}

}  // namespace

void setLettering(pugi::xml_node element) {
    const pugi::xml_node text = element.first_child();
    // The paths are appended behind the text, which draw() still reads; it can be removed only
    // afterwards.
    if (text) draw(Request(element));
    element.remove_child(text);
    for (const char* name : kOwnAttributes) element.remove_attribute(name);
    element.set_name("g");
}

}  // namespace bake
