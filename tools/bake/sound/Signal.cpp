/*
 * Measures, scales, adds and fades sound held as one flat run of samples, left and right in turn.
 * The sample count is even, which lets the operations here walk the samples without minding the
 * channels.
 */
#include "bake/sound/Signal.h"

#include <algorithm>
#include <cmath>

namespace bake::sound {
namespace {

constexpr double kLoudnessWindowSeconds = 0.2;

}  // namespace

std::size_t Signal::framesIn(double seconds) { return std::lround(seconds * kFramesPerSecond); }

Signal::Signal(double seconds) : samples_(framesIn(seconds) * kChannels) {}

double Signal::loudness() const {
    const std::size_t window = framesIn(kLoudnessWindowSeconds) * kChannels;
    const float* const samples = samples_.data();
    double energy = 0;
    double greatest = 0;
    for (std::size_t i = 0, count = samples_.size(); i < count; ++i) {
        energy += samples[i] * samples[i];
        // A running sum over the last 17640 samples: the newest square enters and the oldest
        // leaves. The division is by the full window, so 0.1 seconds at a constant 0.5 gives
        // sqrt(0.125), about 0.35.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        if (energy > greatest) greatest = energy;
    }
    return std::sqrt(greatest / static_cast<double>(window));
}

double Signal::peak() const {
    // An empty range has no minimum or maximum.
    if (samples_.empty()) return 0;
    const auto [lowest, highest] = std::ranges::minmax(samples_);
    return std::max(-lowest, highest);
}

void Signal::amplify(double gain) {
    for (float& sample : samples_) sample *= static_cast<float>(gain);
}

void Signal::mix(const Signal& layer, double gain) {
    float* const to = samples_.data();
    const float* const from = layer.samples_.data();
    for (std::size_t i = 0, size = samples_.size(), count = layer.samples_.size(); i < count; ++i) {
        // As `size` is even, left stays left after wrapping. This signal must not be empty unless
        // `layer` is.
        to[i % size] += from[i] * static_cast<float>(gain);
    }
}

void Signal::fadeOut(double seconds) {
    const std::size_t length = std::min(framesIn(seconds) * kChannels, samples_.size());
    for (std::size_t left = 0; left < length; ++left) {
        // Counted from the end, four samples would get 0, 0.25, 0.5 and 0.75.
        samples_[samples_.size() - 1 - left] *= static_cast<float>(left) / static_cast<float>(length);
    }
}

}  // namespace bake::sound
