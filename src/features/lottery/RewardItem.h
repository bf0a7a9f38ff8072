#pragma once

#include <array>

#include "foundation/Prelude.h"

namespace lagoon {

/// The item codes that the lottery treats specially.
namespace prize {
inline constexpr int kNone = -1;
inline constexpr int kBadgeBase = 600;  // A badge's code less this is its place in the collection.
inline constexpr int kFirstBadge = 601;
inline constexpr int kFirstRareBadge = 612;
inline constexpr int kLastBadge = 616;
inline constexpr int kRandomRareBadge = 699;
inline constexpr int kCoins = 1001;
inline constexpr int kDiamonds = 1002;
inline constexpr int kExperience = 1004;
inline constexpr int kGems = 1005;
}  // namespace prize

/// One prize of the lottery. The default is the empty prize that a drawn square is left with.
struct RewardItem {
    int code = prize::kNone;
    int count = 0;
    int value = 0;  // What it is worth; only ranks prizes against each other.
    int weight = 0;

    bool operator==(const RewardItem&) const = default;
};

/// One square of the lottery: its prize, and where that stands in the list and on the board.
struct RewardItemInfo : RewardItem {
    int index = 0;
    int square = 0;  // 0 to 8 in reading order.
    bool valid = false;
};

inline constexpr int kSquareCount = 9;
using NinePrizes = std::array<RewardItem, kSquareCount>;

/// A prize in the form in which a box stores it, and back.
Dictionary getRewardItemInfo(const RewardItem& item);
RewardItem getRewardItem(const Dictionary& stored);

/// Orders squares by worth, cheapest first.
bool sortRewardItemInfo(const RewardItemInfo& a, const RewardItemInfo& b);

void logRewardItemInfo(const RewardItemInfo& info);

}  // namespace lagoon
