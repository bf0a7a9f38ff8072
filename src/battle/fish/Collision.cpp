/*
 * Tests shapes for overlap. Polygon tests project both shapes onto candidate axes and look for a
 * gap between the shadows: one gap proves them apart, and no gap on the tried axes means a hit.
 * Circle pairs and upright rectangles need no axes and compare squared distances instead.
 */
#include "battle/fish/Collision.h"

#include <algorithm>
#include <cmath>

namespace lagoon {
namespace {

/// Whether `separates` holds for the normal of any edge.
bool anyEdgeAxis(Polygon polygon, const auto& separates) {
    // Starting from the last vertex includes the edge that closes the shape. The polygon must not
    // be empty here, which both callers check first.
    Vect previous = polygon.back();
    for (const Vect& vertex : polygon) {
        if (separates(vectPerp(vectSub(vertex, previous)))) return true;
        previous = vertex;
    }
    return false;
}

}  // namespace

// Sine comes first because the angle runs clockwise from straight up: 0 degrees gives (0, 1) and
// 90 gives (1, 0).
Vect headingOf(float degrees) {
    const float radians = toRadians(degrees);
    return {std::sin(radians), std::cos(radians)};
}

Corners turnedRectangle(Vect centre, Size halfSize, Vect heading) {
    const Vect up = heading * halfSize.height;
    // vectPerp turns to the left, hence the minus. Heading (0, 1) with a half width of 9 gives (9,
    // 0).
    const Vect right = vectPerp(heading) * -halfSize.width;
    return {centre + right + up, centre + right - up, centre - right - up, centre - right + up};
}

Corners cornersOf(const Rect& rect) { return {rect.at(1, 1), rect.at(1, 0), rect.at(0, 0), rect.at(0, 1)}; }

Interval projectPolygon(Vect axis, Polygon polygon) {
    const float first = vectDot(axis, polygon.front());
    Interval shadow{first, first};
    for (const Vect& vertex : polygon.subspan(1)) {
        const float at = vectDot(axis, vertex);
        shadow = {std::min(shadow.min, at), std::max(shadow.max, at)};
    }
    return shadow;
}

Interval projectCircle(Vect axis, const Circle& circle) {
    const float centre = vectDot(axis, circle.centre);
    // Axes are not normalised, so dot products are stretched by the axis's length. The radius must
    // be stretched equally to be comparable with a polygon's shadow.
    const float reach = circle.radius * vectLength(axis);
    return {centre - reach, centre + reach};
}

// Intervals 0 to 3 and 5 to 8 give 2; 0 to 5 and 3 to 8 give -2.
float intervalDistance(Interval a, Interval b) { return a.min < b.min ? b.min - a.max : a.min - b.max; }

bool polygonCollision(Polygon a, Polygon b) {
    if (a.empty() || b.empty()) return false;
    const auto separates = [=](Vect axis) {
        return intervalDistance(projectPolygon(axis, a), projectPolygon(axis, b)) > 0;
    };
    return !anyEdgeAxis(a, separates) && !anyEdgeAxis(b, separates);
}

bool polygonCircleCollision(Polygon polygon, const Circle& circle) {
    if (polygon.empty()) return false;
    const auto separates = [&](Vect axis) {
        return intervalDistance(projectPolygon(axis, polygon), projectCircle(axis, circle)) > 0;
    };
    // Near a corner, edge normals alone can miss the gap, so the lines from the vertices to the
    // centre are tried too. A centre exactly on a vertex gives a zero axis, which separates
    // nothing.
    const auto cornerSeparates = [&](Vect vertex) { return separates(vectSub(circle.centre, vertex)); };
    return !anyEdgeAxis(polygon, separates) && std::ranges::none_of(polygon, cornerSeparates);
}

bool circleCollision(const Circle& a, const Circle& b) {
    const float reach = a.radius + b.radius;
    return disSquare(a.centre, b.centre) <= reach * reach;
}

bool rectangleCircleCollision(const Rectangle& rectangle, const Circle& circle) {
    const auto [x, y] = circle.centre;
    const float r = circle.radius;
    if (x <= rectangle.left - r || x >= rectangle.right + r) return false;
    if (y <= rectangle.bottom - r || y >= rectangle.top + r) return false;
    // Clamping yields the rectangle's point closest to the centre, or the centre itself when it
    // lies inside. For a square from 0 to 10 and a circle of radius 5 at (13, 14), that is (10,
    // 10): 9 + 16 is not above 25, a hit.
    const Vect nearest{std::clamp(x, rectangle.left, rectangle.right),
                       std::clamp(y, rectangle.bottom, rectangle.top)};
    return disSquare(circle.centre, nearest) <= r * r;
}

}  // namespace lagoon
