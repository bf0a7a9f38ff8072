#include "bake/pictures/Motion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "bake/pictures/Svg.h"

namespace bake {
namespace {

constexpr std::array kMotionAttributes{"pivot", "swing", "flap", "sway", "lag", "beats"};

// One number stands for both directions.
std::pair<double, double> pairIn(pugi::xml_attribute attribute) {
    const std::vector<double> numbers = svg::numbersIn(attribute.value());
    return numbers.empty() ? std::pair(0.0, 0.0) : std::pair(numbers.front(), numbers.back());
}

}  // namespace

bool isMotionAttribute(std::string_view name) { return std::ranges::count(kMotionAttributes, name); }

void applyMotion(pugi::xml_node element, const Pose& pose) {
    if (!element.attribute("swing") && !element.attribute("flap") && !element.attribute("sway")) return;

    const double beat =
        pose.time * element.attribute("beats").as_double(1) - element.attribute("lag").as_double();
    const double reach = pose.effort * std::sin(2 * std::numbers::pi * beat);
    const auto [pivotX, pivotY] = pairIn(element.attribute("pivot"));
    const auto [flapX, flapY] = pairIn(element.attribute("flap"));
    const auto [swayX, swayY] = pairIn(element.attribute("sway"));
    svg::set(element, "transform",
             fmt::format("translate({:.3f} {:.3f}) rotate({:.3f}) scale({:.4f} {:.4f}) translate({} {}) {}",
                         pivotX + swayX * reach, pivotY + swayY * reach,
                         element.attribute("swing").as_double() * reach, 1 + flapX * reach, 1 + flapY * reach,
                         -pivotX, -pivotY, element.attribute("transform").as_string("scale(1)")));
    for (const char* name : kMotionAttributes) element.remove_attribute(name);
}

}  // namespace bake
