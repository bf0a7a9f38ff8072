// GameHelper: from the design canvas to the screen.

#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

// Positions are written for this size with y running down; posConvert flips them to y up.
constexpr Size kCanvas{960, 640};
constexpr int kCenterGrid = 5;

/// A grid point as fractions of an area's width and height, y up; none outside 1 to 9.
std::optional<Vec2> gridFraction(int grid) {
    constexpr int kColumns = 3;
    // Both callers turn nullopt into {0, 0}.
    if (!check(grid >= 1 && grid <= kColumns * kColumns, "参考点选择错误！")) return std::nullopt;
    // Grid points count row by row from the top left: 6 gives row 1 and column 2, so {1, 0.5}, the
    // middle of the right edge.
    const auto [row, column] = std::div(grid - 1, kColumns);
    return Vec2{column * 0.5f, 1 - row * 0.5f};
}

Vec2 visiblePoint(Vec2 fraction) { return Director::shared().visibleRect().at(fraction.x, fraction.y); }

}  // namespace

Size GameHelper::visibleSize() { return Director::shared().visibleSize(); }

Vec2 GameHelper::visibleOrigin() { return Director::shared().visibleOrigin(); }

Vec2 GameHelper::getCenter() { return visiblePoint(anchor::kCenter); }

Vec2 GameHelper::getReferencePoint(ReferencePointType type) {
    using enum ReferencePointType;
    switch (type) {
        case TopLeft: return visiblePoint(anchor::kTopLeft);
        case TopCenter: return visiblePoint(anchor::kTop);
        case TopRight: return visiblePoint(anchor::kTopRight);
        case LeftMiddle: return visiblePoint(anchor::kLeft);
        case Center: return visiblePoint(anchor::kCenter);
        case RightMiddle: return visiblePoint(anchor::kRight);
        case BottomCenter: return visiblePoint(anchor::kBottom);
        case BottomRight: return visiblePoint(anchor::kBottomRight);
        default: return visibleOrigin();
    }
}

Vec2 GameHelper::myPos(float x, float y) { return myPos(kCenterGrid, x, y); }

// Measures the offset from a grid point of the canvas and applies it at the same grid point of the
// visible area, so an item keeps its distance from that edge or corner on a screen of another
// shape.
Vec2 GameHelper::myPos(int grid, float x, float y) {
    const std::optional<Vec2> fraction = gridFraction(grid);
    return fraction ? caculatePosition2(visiblePoint(*fraction), posConvert({x, y}, grid)) : Vec2{};
}

Vec2 GameHelper::posConvert(Vec2 point) { return posConvert(point, kCenterGrid); }

// With grid 2, {480, 100} is flipped to {480, 540}; less the canvas point {480, 640} this leaves
// {0, -100}, 100 below the top edge.
Vec2 GameHelper::posConvert(Vec2 point, int grid) {
    const std::optional<Vec2> fraction = gridFraction(grid);
    return fraction ? Vec2{point.x, kCanvas.height - point.y} - kCanvas.at(fraction->x, fraction->y) : Vec2{};
}

Vec2 GameHelper::caculatePosition2(Vec2 base, Vec2 offset) { return caculatePosition3(base, {}, offset); }

Vec2 GameHelper::caculatePosition3(Vec2 base, Vec2 tabletOffset, Vec2 hdOffset) {
    return caculatePosition4(base, tabletOffset, hdOffset, hdOffset / 2);
}

Vec2 GameHelper::caculatePosition4(Vec2 base, Vec2 /*tabletOffset*/, Vec2 hdOffset, Vec2 sdOffset) {
    return base + (isHD() ? hdOffset : sdOffset) / Director::shared().contentScale();
}

int GameHelper::charMapLegnth(int /*tabletValue*/, int hdValue, int sdValue) {
    return isHD() ? hdValue : sdValue;
}

int GameHelper::checkIfCanChangePage(Vec2 start, Vec2 end, double startTime, double endTime) {
    constexpr float kNeverTurns = 25;   // points
    constexpr float kAlwaysTurns = 50;  // points
    constexpr double kFlickSpeed = 80;  // points a second

    const float distance = std::abs(std::trunc(end.x - start.x));
    // Multiplying by the time, not dividing by it, copes with equal start and end times.
    const bool isFlick = distance > kNeverTurns && distance > kFlickSpeed * (endTime - startTime);
    if (distance <= kAlwaysTurns && !isFlick) return 0;
    return end.x < start.x ? 1 : -1;
}

}  // namespace lagoon
