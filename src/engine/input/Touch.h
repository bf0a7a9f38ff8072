#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// One finger, in world points. A plain value: keep a copy for as long as you like.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

/// Whether a touch that a handler claims is kept from the handlers after it.
enum class Swallow : bool { No, Yes };

/// The default priority of menus, scroll views and edit boxes.
constexpr int kMenuTouchPriority = -128;

}  // namespace engine
