#pragma once

#include <string_view>

namespace lagoon {

/// Which page of the shop shows what: timed goods if there are any, then diamonds, coins, one or two pages of
/// weapons and three of props.
struct ShopPages {
    static constexpr int kColumns = 4;
    static constexpr int kCellsPerPage = 2 * kColumns;

    int timedPages = 0;
    int weaponPages = 1;

    /// `lockedWeapons` counts cannons and super weapons, the three cannons that levels 4, 6 and 8 give away
    /// included: those are never on sale, so they need no room.
    static constexpr int weaponPagesFor(int lockedWeapons, int level) {
        const int giftsToCome = (level < 4) + (level < 6) + (level < 8);
        return lockedWeapons - giftsToCome > kCellsPerPage ? 2 : 1;
    }

    constexpr int diamonds() const { return timedPages; }
    constexpr int coins() const { return diamonds() + 1; }
    constexpr int firstWeapons() const { return coins() + 1; }
    constexpr int firstProps() const { return firstWeapons() + weaponPages; }
    constexpr int last() const { return firstProps() + 2; }

    /// The page that an opener asks for by name.
    constexpr int named(std::string_view name) const {
        if (name == "coin") return coins();
        if (name == "weapon") return firstWeapons();
        return name == "prop" ? firstProps() : diamonds();
    }
};

}  // namespace lagoon
