#pragma once

#include <array>
#include <span>

#include "foundation/Prelude.h"

// Convex shapes and the separating-axis tests between them. Shapes that only touch count as overlapping.

namespace lagoon {

using Vect = Vec2;

/// The vertices of a convex shape, in order.
using Polygon = std::span<const Vect>;
using Corners = std::array<Vect, 4>;

struct Circle {
    Vect centre;
    float radius = 0;
};

struct Rectangle {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

/// The shadow of a shape on an axis.
struct Interval {
    float min = 0;
    float max = 0;
};

inline Vect vectMake(float x, float y) { return {x, y}; }
inline float vectDot(Vect a, Vect b) { return a.dot(b); }
inline Vect vectSub(Vect a, Vect b) { return a - b; }
inline Vect vectPerp(Vect v) { return {-v.y, v.x}; }
inline float disSquare(Vect a, Vect b) { return vectDot(vectSub(a, b), vectSub(a, b)); }
inline float vectLength(Vect v) { return v.length(); }
inline Rectangle rectMake(float left, float right, float top, float bottom) {
    return {left, right, top, bottom};
}

/// The unit vector along which a picture that points up faces once it is turned clockwise.
Vect headingOf(float degrees);

/// A rectangle whose top points along `heading`: top right, bottom right, bottom left, top left.
Corners turnedRectangle(Vect centre, Size halfSize, Vect heading);
Corners cornersOf(const Rect& rect);

Interval projectPolygon(Vect axis, Polygon polygon);
Interval projectCircle(Vect axis, const Circle& circle);

/// The gap between two intervals; 0 or less when they meet.
float intervalDistance(Interval a, Interval b);

bool polygonCollision(Polygon a, Polygon b);
bool polygonCircleCollision(Polygon polygon, const Circle& circle);
bool circleCollision(const Circle& a, const Circle& b);
bool rectangleCircleCollision(const Rectangle& rectangle, const Circle& circle);

}  // namespace lagoon
