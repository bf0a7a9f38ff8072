#pragma once

#include <cstddef>
#include <vector>

namespace bake::sound {

/// Stereo sound as interleaved samples between -1 and 1, with the few operations that mixing needs.
class Signal {
public:
    static constexpr int kFramesPerSecond = 44100;
    static constexpr int kChannels = 2;

    static std::size_t framesIn(double seconds);

    /// Silence.
    explicit Signal(double seconds);

    std::size_t frames() const { return samples_.size() / kChannels; }
    float* frame(std::size_t index) { return samples_.data() + index * kChannels; }
    const float* frame(std::size_t index) const { return samples_.data() + index * kChannels; }

    /// The RMS of the loudest fifth of a second, which is close to how loud a short sound seems.
    double loudness() const;
    double peak() const;

    void amplify(double gain);
    /// Adds `layer`. What overhangs the end comes round to the start, so a loop's echo carries over its join.
    void mix(const Signal& layer, double gain);
    void fadeOut(double seconds);

private:
    std::vector<float> samples_;
};

}  // namespace bake::sound
