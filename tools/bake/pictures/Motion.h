#pragma once

#include <string_view>

#include <pugixml.hpp>

namespace bake {

/// A moment of a creature's loop.
struct Pose {
    double time = 0;    ///< From 0 to 1, where it is as at 0 again.
    double effort = 0;  ///< 0 is at rest, 1 swims, and more struggles.
};

/// Turns an element's `pivot`, `swing`, `flap`, `sway`, `lag` and `beats` into the transform of that moment.
void applyMotion(pugi::xml_node element, const Pose& pose);

/// Whether this is one of those attributes.
bool isMotionAttribute(std::string_view name);

}  // namespace bake
