#pragma once

namespace lagoon {

/// What opening a lucky box leads to. The numbers are stored in the save file; any number not
/// named here opens the general lottery, as the level-up box does.
enum class LuckBoxType {
    General = 0,
    Diamond = 2,
    Gold = 3,
    Badge = 4,  // Opens the badge wheel instead of the lottery.
    Levelup = 5,
};

/// A money box holds one currency only, and its draws are paid for with adverts or real money.
constexpr bool isMoneyBox(LuckBoxType kind) {
    return kind == LuckBoxType::Diamond || kind == LuckBoxType::Gold;
}

/// The level-up box has no entry among the dropped boxes and is addressed by this code instead.
inline constexpr int kLevelupBoxCode = -1;

}  // namespace lagoon
