#pragma once

namespace lagoon {

/// The corners, the middles of the edges and the centre of the visible area. These numbers are not those of
/// the grid that GameHelper::myPos takes.
enum class ReferencePointType : int {
    TopLeft = 1,
    TopRight = 2,
    BottomLeft = 3,
    BottomRight = 4,
    TopCenter = 5,
    LeftMiddle = 6,
    BottomCenter = 7,
    RightMiddle = 8,
    Center = 9,
};

}  // namespace lagoon
