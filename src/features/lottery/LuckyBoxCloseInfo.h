#pragma once

#include <string_view>

namespace lagoon {

/// The keys of a prize in a box's history, as it is stored and listed.
inline constexpr std::string_view kRewardedItemCode = "rewarded_item_code";
inline constexpr std::string_view kRewardedItemCount = "rewarded_item_count";

/// The keys of the dictionary that a closing lottery hands back.
struct LuckyBoxCloseInfo {
    /// Every prize received from the box.
    static constexpr std::string_view kHistoryData = "historyData";
    /// "1" or "0".
    static constexpr std::string_view kIsLevelupBox = "is_levelup_box";
};

}  // namespace lagoon
