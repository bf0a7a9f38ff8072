/*
 * Works out where gift pictures sit on the board. Up to six items take fixed positions at full
 * size; larger counts go to grid, which shrinks the items until they fit the plate.
 */
#include "data/gifts/GiftLayout.h"

namespace lagoon {
namespace {

constexpr float kMiddle = GiftLayout::kBoardWidth / 2;

/// The largest even grid that the plate holds, filled from the bottom row up.
GiftLayout grid(int count) {
    const Size plate = GiftLayout::kPlate.size;
    const auto rowsFor = [count](int columns) { return (count + columns - 1) / columns; };
    const auto cellFor = [&](int columns) {
        return std::min(plate.width / columns, plate.height / rowsFor(columns));
    };
    // Tries each number of columns for the largest cell. For 7 items, 3 columns need 3 rows and
    // give min(55, 36) = 36, while 4 need 2 rows and give min(41.25, 54) = 41.25, a scale of
    // 0.825. A tie keeps the fewer columns.
    int columns = 1;
    for (int candidate = 2; candidate <= count; ++candidate) {
        if (cellFor(candidate) > cellFor(columns)) columns = candidate;
    }

    const float cell = cellFor(columns);
    GiftLayout layout{.scale = cell / GiftLayout::kItemWidth};
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        // A short last row is centered by itself: the 3 items left over from 7 stand at -1, 0 and
        // 1 cells from the middle.
        const int inThisRow = std::min(columns, count - row * columns);
        const Vec2 cellsFromCenter{index % columns - (inThisRow - 1) / 2.0f,
                                   row - (rowsFor(columns) - 1) / 2.0f};
        layout.slots.push_back(GiftLayout::kPlate.center() + cellsFromCenter * cell);
    }
    return layout;
}

}  // namespace

GiftLayout GiftLayout::forCount(int count) {
    switch (count) {
        case 0: return {};
        case 1: return {{{kMiddle, 70}}};
        case 2: return {{{75, 70}, {135, 70}}};
        case 3: return {{{75, 45}, {135, 45}, {kMiddle, 90}}};
        case 4: return {{{75, 45}, {135, 45}, {75, 90}, {135, 90}}};
        case 5: return {{{50, 45}, {100, 45}, {150, 45}, {75, 90}, {135, 90}}};
        case 6: return {{{50, 45}, {100, 45}, {150, 45}, {50, 90}, {100, 90}, {150, 90}}};
        default: return grid(count);
    }
}

}  // namespace lagoon
