#pragma once

#include "foundation/Prelude.h"

/// The geometry of aiming. Angles are degrees clockwise from straight up, as a node's rotation is.
namespace lagoon::aim {

/// The unit vector of an angle.
Vec2 heading(float degrees);
/// The angle of a vector; 0 for the zero vector.
float degreesOf(Vec2 direction);
/// The angle from `from` towards `point`, cut to whole degrees and reckoned on whole points.
int wholeDegrees(Vec2 point, Vec2 from);
Vec2 turnedClockwise(Vec2 vector, float degrees);

/// Where a flight from `start` has cleared `screen` by `margin`, along the axis that it mostly follows.
Vec2 exitPoint(Vec2 start, Vec2 direction, const Rect& screen, float margin);

/// The velocity of a ball after it has struck something in the direction `toObstacle`. A ball that is
/// already moving away keeps its course.
Vec2 deflected(Vec2 velocity, Vec2 toObstacle);

}  // namespace lagoon::aim
