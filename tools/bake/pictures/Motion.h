#pragma once

#include <string_view>

#include <pugixml.hpp>

namespace bake {

/// A moment of a creature's loop.
struct Pose {
    double time = 0;    ///< From 0 to 1, where it is as at 0 again.
    double effort = 0;  ///< 0 is at rest, 1 swims, and more struggles.
    int frames = 1;     ///< How many moments the loop is shown in.
};

/// Where a group that beats `beats` times a loop, `lag` of a beat late, stands in its beat at this moment.
/// Frames that lie either side of a turn at equal distance would show one pose twice in a row, as 6 frames
/// a beat do at 60 and 120 degrees; the group's frames then move on by half a frame, which no one sees.
double beatOf(const Pose& pose, double beats, double lag);

/// Turns an element's `pivot`, `swing`, `flap`, `sway`, `lag` and `beats` into the transform of that moment.
void applyMotion(pugi::xml_node element, const Pose& pose);

/// Whether this is one of those attributes.
bool isMotionAttribute(std::string_view name);

}  // namespace bake
