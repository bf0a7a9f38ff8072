#pragma once

#include <array>

#include "features/lottery/LuckBoxType.h"
#include "features/lottery/RewardItem.h"

namespace lagoon {

/// Weights for the nine squares, by rank.
using SquareWeights = std::array<int, kSquareCount>;

/// Nine fresh prizes for a box of that kind.
NinePrizes generateRewardItem(LuckBoxType kind);

/// The prize that refills the square of the box's draw number `followIndex`, counted from 0. The
/// last row of the table repeats for ever.
RewardItem followPrize(LuckBoxType kind, int followIndex);

/// The odds of a box that has just been dealt or reopened, and of one that has been drawn from.
const SquareWeights& dealingWeights(LuckBoxType kind);
const SquareWeights& refilledWeights(LuckBoxType kind);

}  // namespace lagoon
