#include <cstdlib>
#include <fstream>
#include <numeric>
#include <span>

#include <unistd.h>

#include "Hands.h"
#include "data/DataManager.h"
#include "support/GameTest.h"

namespace lagoon {
namespace {

// A quarter of an hour by default; LAGOON_PLAY_MINUTES asks for the long one (240).
int minutesToPlay() {
    const char* text = std::getenv("LAGOON_PLAY_MINUTES");
    return text && std::atoi(text) > 0 ? std::atoi(text) : 15;
}

/// The resident memory of this process, in MiB.
double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

struct Sample {
    double nodes;
    double memory;
};

double mean(std::span<const Sample> samples, double Sample::*field) {
    return std::accumulate(samples.begin(), samples.end(), 0.0,
                           [&](double sum, const Sample& sample) { return sum + sample.*field; }) /
           static_cast<double>(samples.size());
}

class FourHours : public GameTest {};

TEST_F(FourHours, OfOrdinaryPlayTheNodesAndTheMemoryLevelOff) {
    Driver& driver = battle();
    Hands hands(driver);
    const int minutes = minutesToPlay();
    std::vector<Sample> samples;
    for (int minute = 0; minute < minutes; ++minute) {
        for (const double end = Clock::now() + 60; Clock::now() < end;) {
            if (!hands.answerOne()) hands.fire();
        }
        if (DataManager::sharedManager().getUserCoins() < 1000) driver.execute("set coins 100000");
        samples.push_back({driver.probe("nodes"), residentMiB()});
    }
    // The first quarter warms the caches up; what follows must not keep growing.
    const std::size_t quarter = samples.size() / 4;
    const std::span<const Sample> second(samples.data() + quarter, quarter);
    const std::span<const Sample> last(samples.data() + samples.size() - quarter, quarter);
    fmt::print("nodes {:.0f} then {:.0f}; memory {:.1f} MiB then {:.1f} MiB\n", mean(second, &Sample::nodes),
               mean(last, &Sample::nodes), mean(second, &Sample::memory), mean(last, &Sample::memory));
    EXPECT_LT(mean(last, &Sample::nodes), mean(second, &Sample::nodes) * 1.25 + 100);
    // AddressSanitizer keeps freed memory aside for a while, so that the memory grows by design there.
    if (!kSanitized) {
        EXPECT_LT(mean(last, &Sample::memory), mean(second, &Sample::memory) * 1.05 + 8);
    }
}

}  // namespace
}  // namespace lagoon
