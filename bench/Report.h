#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

/// Wall-clock time since it was made or last restarted.
class Stopwatch {
public:
    using Clock = std::chrono::steady_clock;

    void restart() { start_ = Clock::now(); }
    double milliseconds() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
    }

private:
    Clock::time_point start_ = Clock::now();
};

/// Measured values, of which a share can be asked for.
class Samples {
public:
    void add(double value) { values_.push_back(value); }
    bool empty() const { return values_.empty(); }
    std::size_t size() const { return values_.size(); }
    /// The value below which `share` (0 to 1) of them lie: 0.5 is the median.
    double percentile(double share) const;
    double median() const { return percentile(0.5); }
    double highest() const { return percentile(1); }
    double mean() const;

private:
    std::vector<double> values_;
};

/// The figure a target puts a bound on.
enum class Bound { AtMost, AtLeast };

/// Prints one figure beside its target, and whether it meets it. Answers whether it does.
bool report(std::string_view figure, double measured, double target, std::string_view unit,
            Bound bound = Bound::AtMost);
/// A figure without a target of its own, shown beside one that has.
void inform(std::string_view figure, double measured, std::string_view unit);
/// Starts a group of figures.
void heading(std::string_view title);

}  // namespace bench
