/*
 * Holds nine prizes in a list that fixes their odds, and maps the list to randomly chosen squares.
 * Construction orders the prizes, gives each position its weight and then scatters them. Later
 * changes replace the prize at a position but move neither the position nor its square, so
 * `squareToPosition_` stays true for the life of the board.
 */
#include "features/lottery/LotteryBoard.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "features/lottery/LotteryTables.h"
#include "features/lottery/WeightedPick.h"

namespace lagoon {
namespace {

// A general box has two squares each of badges, diamonds and gems, starting at these positions.
constexpr std::array kTwinPositions{2, 4, 6};

}  // namespace

LotteryBoard::LotteryBoard(LuckBoxType kind, const NinePrizes& prizes) : kind_(kind) {
    std::ranges::transform(prizes, squares_.begin(),
                           [](const RewardItem& item) { return RewardItemInfo{item}; });
    setupRewardItem();
    scatter();
}

bool LotteryBoard::hasPrizes() const { return std::ranges::any_of(squares_, &RewardItemInfo::valid); }

int LotteryBoard::pickPosition(int drawRound) const {
    // The first draw of a money box skips the odds and wins the prize that `sortRewardItemInfo`
    // put first.
    if (drawRound == 0 && isMoneyBox(kind_)) return 0;
    SquareWeights weights;
    std::ranges::transform(squares_, weights.begin(), &RewardItemInfo::weight);
    return caculateRandomValue(weights, 0, kSquareCount - 1);
}

void LotteryBoard::removeRewardItem(int position) {
    changeRewardItem(position, RewardItem{});
    // Must follow the change, which marks the square as valid.
    squares_[position].valid = false;
}

void LotteryBoard::changeRewardItem(int position, const RewardItem& item) {
    RewardItemInfo& square = squares_[position];
    // Index and square are carried over, but the weight falls back to its default until
    // `refreshRewardItemWeight` runs.
    square = {item, square.index, square.square, true};
}

void LotteryBoard::refreshRewardItemWeight() {
    // Ranks a copy, so the list itself keeps its order. If the prize at position 7 ranks first,
    // position 7 gets weight 0 of the refilled table.
    auto ranked = squares_;
    std::ranges::stable_sort(ranked, sortRewardItemInfo);
    for (int rank = 0; rank < kSquareCount; ++rank)
        squares_[ranked[rank].index].weight = refilledWeights(kind_)[rank];
}

void LotteryBoard::setupRewardItem() {
    if (isMoneyBox(kind_)) {
        std::ranges::stable_sort(squares_, sortRewardItemInfo);
    } else {
        for (int twin : kTwinPositions) {
            // Only neighbours are compared, 2 with 3, 4 with 5 and 6 with 7, so each kind keeps
            // its pair of positions.
            if (sortRewardItemInfo(squares_[twin + 1], squares_[twin]))
                std::swap(squares_[twin], squares_[twin + 1]);
        }
    }
    for (int position = 0; position < kSquareCount; ++position) {
        squares_[position].index = position;
        squares_[position].valid = true;
        squares_[position].weight = dealingWeights(kind_)[position];
    }
}

void LotteryBoard::scatter() {
    std::vector<int> unplaced(kSquareCount);
    std::iota(unplaced.begin(), unplaced.end(), 0);
    for (int square = 0; square < kSquareCount; ++square) {
        // Picks among the positions still left, nine for square 0 and one for square 8, so no
        // position is used twice.
        const auto chosen = unplaced.begin() + Random::below(kSquareCount - square);
        squares_[*chosen].square = square;
        squareToPosition_[square] = *chosen;
        unplaced.erase(chosen);
    }
}

}  // namespace lagoon
