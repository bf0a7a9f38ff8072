#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/core/Owner.h"

namespace engine {

/// The tilt of the device along the screen's x and y, in units of gravity.
struct Accelerometer {
    /// Gives the one listener the present reading every frame, until it is stopped or `owner` dies.
    static void start(Owner& owner, Callback<Vec2> listener);
    static void stop();

    /// The host's side.
    static void setReading(Vec2 tilt);
    /// The director's side.
    static void deliver();
};

}  // namespace engine
