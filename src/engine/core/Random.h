#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// The one source of chance. The same seed gives the same numbers on every machine.
struct Random {
    static constexpr int kMax = 0x7fffffff;

    /// From 0 to kMax.
    static int next();
    /// From 0 to bound - 1, as `next() % bound`; 0 when the bound is not positive.
    static int below(int bound);
    /// From `low` to `high`, both included.
    static int between(int low, int high);
    /// From 0 to 1.
    static float unit();

    static void seed(std::uint32_t seed);
    /// Replaces `next()`, so that a test can force a draw; an empty source brings the generator back.
    static void setSource(std::function<int()> source);
};

}  // namespace engine
