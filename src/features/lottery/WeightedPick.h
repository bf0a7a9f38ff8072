#pragma once

#include <span>

namespace lagoon {

/// The sum of the weights from `first` to `last`, both included.
int caculateTotalWeight(std::span<const int> weights, int first, int last);

/// A position from `first` to `last`, each as likely as its weight. A weight of 0 is never picked;
/// a range without any weight gives 0.
int caculateRandomValue(std::span<const int> weights, int first, int last);

}  // namespace lagoon
