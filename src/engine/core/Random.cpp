#include "engine/core/Random.h"

#include <random>

#include "engine/core/Ref.h"

namespace engine {
namespace {

// The standard fixes this generator's numbers but not those of its distributions, so none is used.
struct RandomState {
    std::mt19937 generator{std::random_device()()};
    std::function<int()> source;
};

RandomState& state() {
    static Immortal<RandomState> instance;
    return *instance;
}

}  // namespace

int Random::next() { return state().source ? state().source() : static_cast<int>(state().generator() >> 1); }

int Random::below(int bound) { return bound > 0 ? next() % bound : 0; }

int Random::between(int low, int high) { return low + below(high - low + 1); }

float Random::unit() { return static_cast<float>(next() / static_cast<double>(kMax)); }

void Random::seed(std::uint32_t seed) { state().generator.seed(seed); }

void Random::setSource(std::function<int()> source) { state().source = std::move(source); }

}  // namespace engine
