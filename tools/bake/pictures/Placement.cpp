/*
 * Turns the placing arguments of one drawing into nested SVG groups that size, turn, filter and
 * position it inside another. The constructor settles the drawing's own box and its two fits;
 * open() builds the groups from them, the caller fills the innermost one, and selectParts() then
 * hides parts of that content. The arguments are held by reference, so they must outlive the
 * Placement.
 */
#include "bake/pictures/Placement.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "bake/core/Problems.h"
#include "bake/core/Text.h"
#include "bake/pictures/Svg.h"

namespace bake {
namespace {

// A name that number() or list() reads has to stand here too, or takes() denies it.
constexpr auto kArguments =
    std::to_array<std::string_view>({"x", "y", "dx", "dy", "w", "h", "rotate", "scale", "scaleX", "scaleY",
                                     "opacity", "blend", "filter", "hue", "only", "without"});

// A missing viewBox gives nullopt, but one without four numbers or without any area fails, so that
// it cannot pass for a missing one.
std::optional<Box> viewBoxOf(pugi::xml_node drawing) {
    if (!drawing.attribute("viewBox")) return std::nullopt;
    const std::vector<double> numbers = svg::numbersIn(drawing.attribute("viewBox").value());
    if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0)
        fail("the drawing's viewBox is no rectangle");
    return Box{numbers[0], numbers[1], numbers[2], numbers[3]};
}

pugi::xml_node addGroup(pugi::xml_node parent, const char* attribute, const std::string& value) {
    pugi::xml_node group = parent.append_child("g");
    svg::set(group, attribute, value);
    return group;
}

// The filter becomes a sibling just before the group that refers to it, so `id` must be unique in
// the whole document.
pugi::xml_node addHueTurn(pugi::xml_node parent, const std::string& id, double degrees) {
    pugi::xml_node filter = parent.append_child("filter");
    svg::set(filter, "id", id);
    pugi::xml_node matrix = filter.append_child("feColorMatrix");
    svg::set(matrix, "type", "hueRotate");
    svg::set(matrix, "values", formatNumber(degrees));
    return addGroup(parent, "filter", fmt::format("url(#{})", id));
}

}  // namespace

// Width and height each override the viewBox on their own: viewBox="0 0 64 48" with width="128"
// gives 128x48.
Box naturalBox(pugi::xml_node drawing) {
    const Box view = viewBoxOf(drawing).value_or(Box{});
    const Box box{0, 0, drawing.attribute("width").as_double(view.width),
                  drawing.attribute("height").as_double(view.height)};
    if (box.width <= 0 || box.height <= 0) fail("the drawing needs a viewBox, or a width and a height");
    return box;
}

Placement::Placement(pugi::xml_node drawing, const Variables& arguments, const Box& surroundings)
    : arguments_(arguments), surroundings_(surroundings) {
    const Box natural = naturalBox(drawing);
    const double width = number("w", natural.width);
    const double height = number("h", natural.height);
    const std::optional<Box> view = viewBoxOf(drawing);
    // Without a viewBox the elements are laid out for the size asked for, so nothing is stretched
    // and both fits stay 1.
    inside_ = view.value_or(Box{0, 0, width, height});
    if (!view) return;

    fitX_ = width / view->width;
    fitY_ = height / view->height;
    if (drawing.attribute("preserveAspectRatio").value() == std::string_view("none")) return;
    // Where only one side is given, that side decides.
    const bool byWidth =
        arguments.contains("w") != arguments.contains("h") ? arguments.contains("w") : fitX_ < fitY_;
    // With a viewBox of 100x50 and w=200 alone, the fits 2 and 1 both become 2. With w=200 and
    // h=50 the smaller one, 1, wins and the drawing stays whole inside the box.
    fitX_ = fitY_ = byWidth ? fitX_ : fitY_;
}

bool Placement::takes(std::string_view argument) { return std::ranges::count(kArguments, argument); }

pugi::xml_node Placement::open(pugi::xml_node parent, const std::string& uniqueName) const {
    if (arguments_.contains("blend"))
        parent = addGroup(parent, "style", "mix-blend-mode:" + arguments_.at("blend"));
    if (arguments_.contains("opacity"))
        parent = addGroup(parent, "opacity", formatNumber(number("opacity", 1)));
    // Filters stand outside the transform, so that a shadow falls the same way however its owner is turned.
    const std::vector<std::string> filters = list("filter");
    // The group added last is innermost and takes effect first, so going backwards applies "a,b"
    // as a, then b.
    for (const std::string& filter : filters | std::views::reverse) {
        parent =
            addGroup(parent, "filter", filter.starts_with("url(") ? filter : fmt::format("url(#{})", filter));
    }
    if (const double hue = number("hue", 0))
        parent = addHueTurn(parent, svg::qualified("hue", uniqueName), hue);
    return addGroup(parent, "transform", transform());
}

void Placement::selectParts(pugi::xml_node content) const {
    // A name that is not there fails under "only" but is passed over under "without".
    if (const auto wanted = list("only"); !wanted.empty()) svg::showOnly(content, wanted);
    if (const auto unwanted = list("without"); !unwanted.empty()) svg::hide(content, unwanted);
}

// SVG applies these from right to left: the drawing's centre goes to the origin, is scaled and
// turned there, then moved to x and y. A 100x50 box in 64x48 surroundings, both starting at 0 0,
// gives translate(32 24) first and translate(-50 -25) last.
std::string Placement::transform() const {
    const double scale = number("scale", 1);
    return fmt::format("translate({} {}) rotate({}) scale({} {}) translate({} {})",
                       number("x", surroundings_.x + surroundings_.width / 2) + number("dx", 0),
                       number("y", surroundings_.y + surroundings_.height / 2) + number("dy", 0),
                       number("rotate", 0), fitX_ * scale * number("scaleX", 1),
                       fitY_ * scale * number("scaleY", 1), -inside_.x - inside_.width / 2,
                       -inside_.y - inside_.height / 2);
}

double Placement::number(const char* name, double otherwise) const {
    const auto argument = arguments_.find(name);
    if (argument == arguments_.end()) return otherwise;
    const auto value = parseNumber(argument->second);
    if (!value) fail("{}='{}' is no number", name, argument->second);
    return *value;
}

std::vector<std::string> Placement::list(const char* name) const {
    const auto argument = arguments_.find(name);
    if (argument == arguments_.end()) return {};
    std::vector<std::string> names = split(argument->second, ',');
    std::erase(names, "");
    return names;
}

}  // namespace bake
