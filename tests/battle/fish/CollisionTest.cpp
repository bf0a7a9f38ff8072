/*
 * Checks the overlap tests for polygons, circles and upright rectangles on plain numbers, without
 * a stage. The squares are built by the same turning function that has a test of its own, and
 * shapes that just touch count as hitting.
 */
#include <gtest/gtest.h>

#include "battle/fish/Collision.h"

namespace lagoon {
namespace {

Corners square(Vec2 centre, float half, float degrees = 0) {
    return turnedRectangle(centre, {half, half}, headingOf(degrees));
}

TEST(Collision, PolygonsOverlapUntilAnEdgeSeparatesThem) {
    const Corners upright = square({0, 0}, 10);
    EXPECT_TRUE(polygonCollision(upright, square({2, 1}, 3))) << "one inside the other";
    EXPECT_TRUE(polygonCollision(upright, square({20, 0}, 10))) << "sharing an edge";
    EXPECT_FALSE(polygonCollision(upright, square({20.1f, 0}, 10)));

    // The boxes of these two meet; only an edge of the turned one tells them apart, whichever is asked first.
    const Corners diamond = square({18, 18}, 10, 45);
    EXPECT_FALSE(polygonCollision(upright, diamond));
    EXPECT_FALSE(polygonCollision(diamond, upright));
    // Along the diagonal the upright corner reaches 14.1. The diamond's edge starts at 22.6 - 10 =
    // 12.6 here, but at 25.5 - 10 = 15.5 when centred on (18, 18).
    EXPECT_TRUE(polygonCollision(upright, square({16, 16}, 10, 45)));
}

TEST(Collision, RectanglesTurnClockwise) {
    const Corners corners = turnedRectangle({0, 0}, {1, 5}, headingOf(90));
    // A clockwise quarter turn sends (x, y) to (y, -x), so the corner (1, 5) lands on (5, -1).
    EXPECT_NEAR(corners[0].x, 5, 1e-5);
    EXPECT_NEAR(corners[0].y, -1, 1e-5);
}

TEST(Collision, CirclesMissPastTheCorners) {
    struct Case {
        Circle circle;
        bool hits;
    };
    for (const auto& [circle, hits] :
         {Case{{{0, 0}, 1}, true}, Case{{{14, 0}, 5}, true}, Case{{{16, 0}, 5}, false},
          Case{{{13, 13}, 5}, true}, Case{{{14, 14}, 5}, false}, Case{{{-14, -14}, 5}, false}}) {
        SCOPED_TRACE(testing::Message() << circle.centre.x << ", " << circle.centre.y);
        EXPECT_EQ(polygonCircleCollision(square({0, 0}, 10), circle), hits);
        EXPECT_EQ(rectangleCircleCollision(rectMake(-10, 10, 10, -10), circle), hits);
    }
    EXPECT_TRUE(circleCollision({{0, 0}, 2}, {{3, 4}, 3}));
    EXPECT_FALSE(circleCollision({{0, 0}, 2}, {{3, 4}, 2.9f}));
}

}  // namespace
}  // namespace lagoon
