#pragma once

#include <array>
#include <cstddef>

namespace lagoon {

/// A stake that the player can put on each shot: it multiplies both the shot's cost and its catch.
struct Multiple {
    int value;
    int unlockLevel;
};

inline constexpr std::array kMultiples{Multiple{1, 1},   Multiple{2, 2},    Multiple{5, 4},
                                       Multiple{10, 8},  Multiple{20, 11},  Multiple{30, 14},
                                       Multiple{50, 17}, Multiple{100, 19}, Multiple{1000, 23}};

/// The place of a multiple in the list; the first place for a number that is not in it.
constexpr std::size_t multipleIndex(int multiple) {
    for (std::size_t i = 0; i < kMultiples.size(); ++i) {
        if (kMultiples[i].value == multiple) return i;
    }
    return 0;
}

/// The highest multiple, no higher than `current`, at which `coins` pay for one shot; 1 when none does.
constexpr int affordableMultiple(int current, int shotPrice, int coins) {
    for (std::size_t i = multipleIndex(current); i > 0; --i) {
        if (coins >= kMultiples[i].value * shotPrice) return kMultiples[i].value;
    }
    return kMultiples.front().value;
}

}  // namespace lagoon
