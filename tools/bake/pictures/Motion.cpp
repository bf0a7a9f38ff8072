/*
 * Poses moving SVG groups by turning their motion attributes into a transform. applyMotion() asks
 * beatOf() where the group stands in its beat, takes the sine of that times the effort as its
 * reach, and scales swing, flap and sway by it.
 */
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
    // A missing or empty attribute gives zeros, which means no movement.
    const std::vector<double> numbers = svg::numbersIn(attribute.value());
    return numbers.empty() ? std::pair(0.0, 0.0) : std::pair(numbers.front(), numbers.back());
}

// The least that the sine moves from one frame to the next, over a whole loop.
double slowestStep(int frames, double beats, double start) {
    const auto reach = [&](int frame) {
        return std::sin(2 * std::numbers::pi * (start + frame * beats / frames));
    };
    // No two sines lie further apart than 2.
    double slowest = 2;
    for (int frame = 0; frame < frames; ++frame)
        slowest = std::min(slowest, std::abs(reach(frame + 1) - reach(frame)));
    return slowest;
}

}  // namespace

double beatOf(const Pose& pose, double beats, double lag) {
    const double beat = pose.time * beats - lag;
    // A loop of one frame has no neighbour that could show the same pose.
    if (pose.frames < 2) return beat;
    const double halfFrame = 0.5 * beats / pose.frames;
    // Only a clear gain moves a group, so that loops which never stall keep their frames.
    constexpr double kGain = 1e-3;
    // With 6 frames, 1 beat and no lag the slowest step is 0, between 60 and 120 degrees. Half a
    // frame is 30 degrees, and from there the slowest step is 0.5, so the group moves.
    const bool moves =
        slowestStep(pose.frames, beats, -lag + halfFrame) > slowestStep(pose.frames, beats, -lag) + kGain;
    return moves ? beat + halfFrame : beat;
}

bool isMotionAttribute(std::string_view name) { return std::ranges::count(kMotionAttributes, name); }

void applyMotion(pugi::xml_node element, const Pose& pose) {
    if (!element.attribute("swing") && !element.attribute("flap") && !element.attribute("sway")) return;

    const double beat =
        beatOf(pose, element.attribute("beats").as_double(1), element.attribute("lag").as_double());
    const double reach = pose.effort * std::sin(2 * std::numbers::pi * beat);
    const auto [pivotX, pivotY] = pairIn(element.attribute("pivot"));
    const auto [flapX, flapY] = pairIn(element.attribute("flap"));
    const auto [swayX, swayY] = pairIn(element.attribute("sway"));
    // SVG applies the list from right to left: the element's own transform, the pivot to the
    // origin, flap, swing, then back to the pivot with the sway added. "scale(1)" changes nothing
    // and fills the place of a missing transform.
    svg::set(element, "transform",
             fmt::format("translate({:.3f} {:.3f}) rotate({:.3f}) scale({:.4f} {:.4f}) translate({} {}) {}",
                         pivotX + swayX * reach, pivotY + swayY * reach,
                         element.attribute("swing").as_double() * reach, 1 + flapX * reach, 1 + flapY * reach,
                         -pivotX, -pivotY, element.attribute("transform").as_string("scale(1)")));
    // Removed only now that their values have been read.
    for (const char* name : kMotionAttributes) element.remove_attribute(name);
}

}  // namespace bake
