/*
 * Computes the overlap of rectangles, the bounding box of a transformed rectangle and the inverse
 * of a transform.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(minX(), other.minX());
    const float bottom = std::max(minY(), other.minY());
    const float right = std::min(maxX(), other.maxX());
    const float top = std::min(maxY(), other.maxY());
    if (right < left || top < bottom) return {left, bottom, 0, 0};
    return {left, bottom, right - left, top - bottom};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // Edges that point left or down move the origin. A quarter turn maps a 4 by 2 rectangle to
    // across (0, 4) and up (-2, 0), so reach is (-2, 0) and the size 2 by 4.
    const Vec2 reach{std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                     std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
    return {apply(rect.origin) + reach,
            Size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = xAxis.cross(yAxis);
    if (determinant == 0) return {{}, {}, {kFarAway, kFarAway}};
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The inverse must send the old offset back to zero, so it needs the inverted axes set first.
    result.offset = -result.applyToDirection(offset);
    return result;
}

}  // namespace engine
