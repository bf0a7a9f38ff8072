/*
 * Performs a score: renders its voices with FluidSynth and its sweeps by calculation, then mixes
 * them into one signal. Layers are rendered one after another, scaled to their own level by
 * measured loudness, and added. The finished mix is faded unless it loops, and then scaled as a
 * whole. Loops are rendered with extra time for the echo, which the mixing brings round to the
 * start.
 */
#include "bake/sound/Synthesis.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>

#include <fluidsynth.h>

namespace bake::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kLoopEchoSeconds = 3;
constexpr double kFadeOutFraction = 0.25;
/// Leaves room for the overshoot of lossy coding.
constexpr double kPeakCeilingDb = -2;
// Loudness below this is refused, since dividing by it would give an enormous gain.
constexpr double kSilence = 1e-6;

// 20 dB is a factor of 10, and the ceiling of -2 dB is about 0.79.
double gainOf(double decibels) { return std::pow(10, decibels / 20); }

/// FluidSynth sets up its process-wide tables when its first synthesizer is made. Synthesizers made at that
/// moment on other threads now and then played a few samples differently, and a bake gave other bytes than
/// the last. So the first one is made while every other thread waits.
void setUpFluidSynthOnce() {
    static const bool done = [] {
        fluid_settings_t* const settings = new_fluid_settings();
        delete_fluid_synth(new_fluid_synth(settings));
        delete_fluid_settings(settings);
        return true;
    }();
    (void)done;
}

/// FluidSynth, set up to play one voice.
class Instrument {
public:
    Instrument(const Voice& voice, const std::filesystem::path& soundFont) {
        constexpr int kDrumBank = 128;
        constexpr int kPanControl = 10;
        constexpr int kReverbControl = 91;

        setUpFluidSynthOnce();
        // These settings are read when the synthesizer is made, so they must come before it.
        fluid_settings_setnum(settings_.get(), "synth.sample-rate", Signal::kFramesPerSecond);
        fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.55);
        fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.4);
        synth_.reset(new_fluid_synth(settings_.get()));

        // Without a reset of the presets, only the samples of our own instrument are decoded.
        const int font = fluid_synth_sfload(synth_.get(), soundFont.c_str(), 0);
        if (font == FLUID_FAILED) fail("cannot load {}", soundFont.string());
        if (fluid_synth_program_select(synth_.get(), 0, font, voice.drums ? kDrumBank : 0, voice.program)) {
            fail("the sound font has no program for voice {}", voice.name);
        }
        // Maps -1, 0 and 1 to 1, 64 and 127, with 64 as the centre.
        fluid_synth_cc(synth_.get(), 0, kPanControl, static_cast<int>(64 + 63 * voice.pan));
        fluid_synth_cc(synth_.get(), 0, kReverbControl, static_cast<int>(127 * voice.reverb));
    }

    /// Velocity 0 releases the key.
    void press(int key, int velocity) { fluid_synth_noteon(synth_.get(), 0, key, velocity); }

    // Renders from where the last call stopped up to `frame`, so a key pressed between two calls
    // sounds from that frame on. Calls must pass the same `out` and must not go back in time, as
    // the difference is unsigned. Times past the end are cut to it.
    void playUntil(std::size_t frame, Signal& out) {
        frame = std::min(frame, out.frames());
        float* const next = out.frame(played_);
        // Both channels go to the same buffer, at offsets 0 and 1 and two samples apart, which
        // interleaves them.
        fluid_synth_write_float(synth_.get(), static_cast<int>(frame - played_), next, 0, Signal::kChannels,
                                next, 1, Signal::kChannels);
        played_ = frame;
    }

private:
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_{new_fluid_settings(),
                                                                             delete_fluid_settings};
    // Declared after the settings so that it is destroyed before them.
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_{nullptr, delete_fluid_synth};
    std::size_t played_ = 0;
};

Signal renderVoice(const Score& score, const Voice& voice, const std::filesystem::path& soundFont) {
    // The order of the fields is the sorting order. At the same frame, velocity 0 comes first, so
    // releases go before strikes and cannot cut off a note that has just begun.
    struct Event {
        std::size_t frame;
        int velocity;
        int key;
        auto operator<=>(const Event&) const = default;
    };
    // A key comes up just before its time, so that the same note can be struck again.
    constexpr double kHeldFraction = 0.96;
    const auto frameOf = [&](double bar) { return Signal::framesIn(bar * score.barSeconds()); };

    std::vector<Event> events;
    for (const Note& note : voice.part.notes) {
        events.push_back({frameOf(note.start), note.velocity, note.key});
        events.push_back({frameOf(note.start + note.length * kHeldFraction), 0, note.key});
    }
    std::ranges::sort(events);

    Signal out(score.seconds + (score.loops ? kLoopEchoSeconds : 0));
    Instrument instrument(voice, soundFont);
    for (const Event& event : events) {
        instrument.playUntil(event.frame, out);
        instrument.press(event.key, event.velocity);
    }
    // Lets the last notes ring out to the end, including the added echo time of a loop.
    instrument.playUntil(out.frames(), out);
    return out;
}

/// White noise through a state-variable band-pass filter, which stays stable while its pitch moves.
class NoiseBand {
public:
    double next(double hertz, double resonance) {
        // The generator starts from its fixed default seed, so each band draws the same noise and
        // a bake can be repeated.
        const double white = 2.0 * static_cast<double>(random_()) / std::minstd_rand::max() - 1;
        // `hertz` must stay below half the frame rate, where the tangent runs off to infinity.
        // `resonance` must not be 0, as the next step divides by it.
        const double tuning = std::tan(std::numbers::pi * hertz / Signal::kFramesPerSecond);
        const double band = (band_ + tuning * (white - low_)) / (1 + tuning * (tuning + 1 / resonance));
        band_ = 2 * band - band_;
        low_ += 2 * tuning * band;
        return band;
    }

private:
    std::minstd_rand random_;
    double band_ = 0;
    double low_ = 0;
};

double envelope(const Sweep& sweep, double time) {
    if (time < sweep.attackSeconds)
        return 0.5 - 0.5 * std::cos(std::numbers::pi * time / sweep.attackSeconds);
    // Falls from 1 at the end of the attack to 0 at the end of the sweep. With an attack of 0.2, a
    // length of 1 and a decay of 2, time 0.6 gives (0.4 / 0.8)^2 = 0.25. `time` must not pass the
    // end, because a negative base with a fractional power is not a number.
    return std::pow((sweep.seconds - time) / (sweep.seconds - sweep.attackSeconds), sweep.decay);
}

Signal renderSweep(const Score& score, const Sweep& sweep) {
    Signal out(score.seconds);
    const std::size_t first = Signal::framesIn(sweep.startSeconds);
    const std::size_t last = std::min(first + Signal::framesIn(sweep.seconds), out.frames());
    NoiseBand noise;
    double phase = 0;
    for (std::size_t frame = first; frame < last; ++frame) {
        const double time = static_cast<double>(frame - first) / Signal::kFramesPerSecond;
        // The glide is even in musical intervals: from 200 to 800 Hz, the halfway point is 400.
        // Neither end may be 0 Hz.
        const double hertz = sweep.fromHz * std::pow(sweep.toHz / sweep.fromHz, time / sweep.seconds) *
                             (1 + sweep.wobbleDepth * std::sin(kTurn * sweep.wobbleHz * time));
        // Summing the phase step by step keeps the wave unbroken while the pitch moves.
        phase += kTurn * hertz / Signal::kFramesPerSecond;
        const double wave =
            sweep.source == Sweep::Source::Tone ? std::sin(phase) : noise.next(hertz, sweep.resonance);
        std::fill_n(out.frame(frame), Signal::kChannels, static_cast<float>(wave * envelope(sweep, time)));
    }
    return out;
}

}  // namespace

Signal perform(const Score& score, const std::filesystem::path& soundFont) {
    const auto gainToReach = [&](const Signal& signal, double levelDb) {
        const double loudness = signal.loudness();
        if (loudness < kSilence) fail("a layer is silent");
        // Dividing by the measured loudness makes levels comparable, however loud the instrument
        // or filter came out.
        return gainOf(levelDb) / loudness;
    };

    Signal mix(score.seconds);
    for (const Voice& voice : score.voices) {
        const Signal layer = renderVoice(score, voice, soundFont);
        mix.mix(layer, gainToReach(layer, voice.levelDb));
    }
    for (const Sweep& sweep : score.sweeps) {
        const Signal layer = renderSweep(score, sweep);
        mix.mix(layer, gainToReach(layer, sweep.levelDb));
    }
    // Comes before the final measurement, so the level is set on what will be heard.
    if (!score.loops) mix.fadeOut(score.seconds * kFadeOutFraction);
    // The smaller gain wins. At loudness 0.2, a level of -10 dB asks for about 1.58, but a peak of
    // 0.8 allows only about 0.99, so the sound stays quieter than its level.
    mix.amplify(std::min(gainToReach(mix, score.levelDb), gainOf(kPeakCeilingDb) / mix.peak()));
    return mix;
}

}  // namespace bake::sound
