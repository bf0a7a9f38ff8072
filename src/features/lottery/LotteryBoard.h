#pragma once

#include <array>

#include "features/lottery/LuckBoxType.h"
#include "features/lottery/RewardItem.h"

namespace lagoon {

/// The nine squares of a lottery and their odds.
///
/// A prize has two places. Its position in the list follows from its worth and decides its odds;
/// its square on the 3 x 3 board is random, so that the layout gives nothing away.
class LotteryBoard {
public:
    LotteryBoard(LuckBoxType kind, const NinePrizes& prizes);

    /// The squares in list order.
    const std::array<RewardItemInfo, kSquareCount>& squares() const { return squares_; }
    int positionOn(int square) const { return squareToPosition_[square]; }
    bool hasPrizes() const;

    /// The position that wins the box's draw number `drawRound`, counted from 0.
    int pickPosition(int drawRound) const;

    void removeRewardItem(int position);
    void changeRewardItem(int position, const RewardItem& item);

    /// Deals the odds again by worth, so that a rich refill is as rare as it should be.
    void refreshRewardItemWeight();

private:
    void setupRewardItem();
    void scatter();

    LuckBoxType kind_;
    std::array<RewardItemInfo, kSquareCount> squares_;
    std::array<int, kSquareCount> squareToPosition_{};
};

}  // namespace lagoon
