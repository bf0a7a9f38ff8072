#pragma once

#include <algorithm>
#include <limits>

#include "foundation/Prelude.h"
#include "foundation/text/ValueText.h"

// Arithmetic on the numbers of the save file, which are kept as text.

namespace lagoon {

/// A sum that stops at the ends of its type's range. A counter that has run for years must not wrap.
template <class Integer>
Integer saturatedSum(Integer a, Integer b) {
    using Limits = std::numeric_limits<Integer>;
    return b > 0 ? std::min<Integer>(a, Limits::max() - b) + b : std::max<Integer>(a, Limits::min() - b) + b;
}

inline void addIfPositive(int& counter, int amount) { counter = saturatedSum(counter, std::max(amount, 0)); }

/// Adds to the count under `key`, which is 0 when missing, and answers the sum.
inline int addToCount(const Dictionary& counts, std::string_view key, int delta) {
    const int sum = saturatedSum(IntValueFromString(counts[key]), delta);
    counts.set(key, StringFromIntValue(sum));
    return sum;
}

/// The key of an entry picked at random, as a number; 0 when there is none.
inline long anyNumericKey(const Dictionary& entries) {
    if (entries.empty()) return 0;
    return LongValueFromString(entries.begin()[Random::below(entries.size())].key, 0);
}

/// Empty containers are not saved, so one that was loaded may be none.
inline Dictionary orEmpty(const Dictionary& dictionary) { return dictionary ? dictionary : Dictionary(); }
inline Array orEmpty(const Array& array) { return array ? array : Array(); }

}  // namespace lagoon
