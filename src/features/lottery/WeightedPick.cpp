/*
 * Picks a position at random by giving each one as many tickets as its weight and finding whose
 * window holds the ticket drawn.
 */
#include "features/lottery/WeightedPick.h"

#include <numeric>

#include "foundation/Prelude.h"

namespace lagoon {
namespace {

// Moves the window of winning tickets, `low` to `high`, on to the next position.
void caculateMinAndMax(int weight, int& low, int& high) {
    low = high + 1;
    high += weight;
}

}  // namespace

int caculateTotalWeight(std::span<const int> weights, int first, int last) {
    return std::accumulate(weights.begin() + first, weights.begin() + last + 1, 0);
}

int caculateRandomValue(std::span<const int> weights, int first, int last) {
    const int total = caculateTotalWeight(weights, first, last);
    if (total <= 0) return 0;

    // Tickets start at 1. Weights 3, 0, 2 give the windows 1 to 3, 4 to 3 and 4 to 5: the middle
    // one is empty, and ticket 4 picks the third position.
    const int ticket = Random::below(total) + 1;
    int low = 0;
    int high = 0;
    for (int position = first; position <= last; ++position) {
        caculateMinAndMax(weights[position], low, high);
        if (low <= ticket && ticket <= high) return position;
    }
    return 0;
}

}  // namespace lagoon
