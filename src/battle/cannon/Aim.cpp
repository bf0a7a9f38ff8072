/*
 * Converts between directions and angles and works out where a flight ends or how it turns. The
 * functions keep no state. Because angles start at straight up and grow clockwise, sine gives x
 * and cosine gives y, and atan2 takes x first. deflected relies on turnedClockwise, which relies
 * on heading.
 */
#include "battle/cannon/Aim.h"

#include <algorithm>
#include <cmath>

namespace lagoon::aim {

Vec2 heading(float degrees) { return {std::sin(toRadians(degrees)), std::cos(toRadians(degrees))}; }

float degreesOf(Vec2 direction) { return toDegrees(std::atan2(direction.x, direction.y)); }

int wholeDegrees(Vec2 point, Vec2 from) {
    const Vec2 offset = point - from;
    const float dx = std::trunc(offset.x);
    const float dy = std::trunc(offset.y);
    if (dy == 0) return dx == 0 ? 0 : dx > 0 ? 90 : -90;

    const float radians = std::acos(std::clamp(dy / offset.length(), -1.0f, 1.0f));
    // The arc cosine gives 0 to 180, so the sign comes from dx. The cast cuts towards zero: an
    // offset of (-3, 4) is -36.87 degrees and returns -36.
    return static_cast<int>(toDegrees(dx < 0 ? -radians : radians));
}

Vec2 turnedClockwise(Vec2 vector, float degrees) {
    const Vec2 up = heading(degrees);
    const Vec2 right{up.y, -up.x};
    return right * vector.x + up * vector.y;
}

Vec2 exitPoint(Vec2 start, Vec2 direction, const Rect& screen, float margin) {
    // Dividing by the larger component avoids a zero divisor; if both are zero, the start is
    // returned below.
    if (std::abs(direction.x) > std::abs(direction.y)) {
        const float x = direction.x > 0 ? screen.maxX() + margin : screen.minX() - margin;
        return start + direction * ((x - start.x) / direction.x);
    }
    if (direction.y == 0) return start;
    const float y = direction.y > 0 ? screen.maxY() + margin : screen.minY() - margin;
    return start + direction * ((y - start.y) / direction.y);
}

Vec2 deflected(Vec2 velocity, Vec2 toObstacle) {
    const float approach = toDegrees(std::atan2(toObstacle.cross(velocity), toObstacle.dot(velocity)));
    if (std::abs(approach) > 90) return velocity;
    // A head-on hit has approach 0 and turns by 180. At approach 30 the turn is 120, leaving the
    // ball 150 from the obstacle's direction, its mirror image.
    return turnedClockwise(velocity, -2 * (90 - approach));
}

}  // namespace lagoon::aim
