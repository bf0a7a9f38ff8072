/*
 * Turns measured values into printed figures. Samples answers percentiles and the mean from the
 * values it has gathered, and report() and inform() print them in matching columns. Each printing
 * function flushes, so that its line is out even if the process ends abruptly later.
 */
#include "Report.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

namespace bench {
namespace {

constexpr int kFigureWidth = 58;

// Whole values from 10 up get no decimals, values under 10 get two and the rest one: 40 prints as
// 40, 0.5 as 0.50 and 16.37 as 16.4.
std::string amount(double value, std::string_view unit) {
    const int decimals = value == std::floor(value) && std::abs(value) >= 10 ? 0
                         : std::abs(value) < 10                              ? 2
                                                                             : 1;
    return fmt::format("{:.{}f} {}", value, decimals, unit);
}

}  // namespace

double Samples::percentile(double share) const {
    if (values_.empty()) return NAN;
    std::vector<double> sorted = values_;
    std::ranges::sort(sorted);
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

double Samples::mean() const {
    return values_.empty()
               ? NAN
               : std::accumulate(values_.begin(), values_.end(), 0.0) / static_cast<double>(values_.size());
}

bool report(std::string_view figure, double measured, double target, std::string_view unit, Bound bound) {
    // NAN fails both comparisons, so a figure without samples misses its target.
    const bool meets = bound == Bound::AtMost ? measured <= target : measured >= target;
    fmt::print("  {:<{}} {:>12}   target {:>2} {:<10} {}\n", figure, kFigureWidth, amount(measured, unit),
               bound == Bound::AtMost ? "<=" : ">=", amount(target, unit), meets ? "meets" : "MISSES");
    std::fflush(stdout);
    return meets;
}

void inform(std::string_view figure, double measured, std::string_view unit) {
    fmt::print("  {:<{}} {:>12}\n", figure, kFigureWidth, amount(measured, unit));
    std::fflush(stdout);
}

void heading(std::string_view title) {
    fmt::print("\n{}\n", title);
    std::fflush(stdout);
}

}  // namespace bench
