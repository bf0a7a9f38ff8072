/*
 * Changes the pace of an action by bending the time it is shown at. Ease wraps the action and
 * leaves its duration, start and finish alone; only seek goes through a curve, from time to
 * progress and back to time. As finish is not bent, the action still ends exactly. The functions
 * at the end pair each curve with a form and a parameter.
 */
#include <cmath>
#include <numbers>

#include "engine/actions/Actions.h"
#include "engine/actions/Motions.h"

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;

// A curve takes 0 to 0 and 1 to 1. Each is written as an "in"; its other two forms are mirror images.
using Curve = double (*)(double progress, double parameter);
enum class Form { In, Out, InOut };

double power(double t, double rate) { return std::pow(t, rate); }
double sine(double t, double) { return 1 - std::cos(t * kPi / 2); }
// Zero is singled out because the formula gives 2 to the power -10 there, about 0.001, and the
// motion would start with a small jump.
double exponential(double t, double) { return t == 0 ? 0 : std::exp2(10 * (t - 1)); }
// Dips below 0 before rising: at t = 0.5 with the ten percent overshoot it gives about -0.088, so
// the action is shown before its start.
double back(double t, double overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }
// The cosine is 1 at t = 1 for any period, so the curve ends on 1. The period is a share of the
// run and must not be 0.
double elastic(double t, double period) { return exponential(t, 0) * std::cos((t - 1) * 2 * kPi / period); }

// A ball dropped from height 1 that keeps half its speed at each of three bounces, played backwards.
double bounce(double t, double) {
    constexpr double kFalls = 2.75;  // the whole time, in units of the first fall
    double time = (1 - t) * kFalls + 1;
    double halfArc = 1;
    // Each pass drops one arc and halves the next. At t = 0.5, time is 2.375; one pass leaves
    // 0.375 in an arc of half-width 0.5, and the height is 0.375 * 0.625, about 0.23.
    while (time > 2 * halfArc && halfArc > 0.2) {
        time -= 2 * halfArc;
        halfArc /= 2;
    }
    return time * (2 * halfArc - time);
}

constexpr double kTenPercentOvershoot = 1.70158;
// InOut halves the curve's result, so the dip has to be twice as deep to show as ten percent.
constexpr double kTenPercentOvershootBothWays = kTenPercentOvershoot * 1.525;

class Ease final : public CopyableMotion<Ease> {
public:
    Ease(Action action, Curve curve, Form form, double parameter = 0)
        : action_(std::move(action)), curve_(curve), form_(form), parameter_(parameter) {}

    double duration() const override { return action_.motion().duration(); }
    void start(Node& node) override { action_.motion().start(node); }
    void finish(Node& node) override { action_.motion().finish(node); }

    void seek(Node& node, double seconds) override {
        const double length = duration();
        // A length of zero or infinity has no usable progress, so the time is passed on as it is.
        const bool easable = length > 0 && std::isfinite(length);
        // A 2 s action with easeIn at rate 2 is shown at 0.5 s when 1 s has passed. The clamp
        // matters for nested eases: an outer one may overshoot, and a fractional power of a
        // negative number is not a number.
        action_.motion().seek(node,
                              easable ? length * eased(std::clamp(seconds / length, 0.0, 1.0)) : seconds);
    }

private:
    double eased(double t) const {
        if (form_ == Form::In) return curve_(t, parameter_);
        if (form_ == Form::Out) return 1 - curve_(1 - t, parameter_);
        // The halves meet at 0.5: with a power of 2, t = 0.25 gives 0.125 and t = 0.75 gives
        // 0.875.
        return t < 0.5 ? curve_(2 * t, parameter_) / 2 : 1 - curve_(2 - 2 * t, parameter_) / 2;
    }

    Action action_;
    Curve curve_;
    Form form_;
    double parameter_;
};

Action ease(Action& action, Curve curve, Form form, double parameter = 0) {
    return makeAction<Ease>(std::move(action), curve, form, parameter);
}

}  // namespace

Action easeIn(Action action, float rate) { return ease(action, power, Form::In, rate); }
// Uses the inverse power, not the mirrored form: rate 2 at t = 0.25 gives 0.5, where mirroring
// would give 0.4375. The rate must not be 0.
Action easeOut(Action action, float rate) { return ease(action, power, Form::In, 1.0 / rate); }
Action easeInOut(Action action, float rate) { return ease(action, power, Form::InOut, rate); }
Action easeSineIn(Action action) { return ease(action, sine, Form::In); }
Action easeSineOut(Action action) { return ease(action, sine, Form::Out); }
Action easeSineInOut(Action action) { return ease(action, sine, Form::InOut); }
Action easeExponentialIn(Action action) { return ease(action, exponential, Form::In); }
Action easeExponentialOut(Action action) { return ease(action, exponential, Form::Out); }
Action easeBackIn(Action action) { return ease(action, back, Form::In, kTenPercentOvershoot); }
Action easeBackOut(Action action) { return ease(action, back, Form::Out, kTenPercentOvershoot); }
Action easeBackInOut(Action action) { return ease(action, back, Form::InOut, kTenPercentOvershootBothWays); }
Action easeElasticIn(Action action, float period) { return ease(action, elastic, Form::In, period); }
Action easeElasticOut(Action action, float period) { return ease(action, elastic, Form::Out, period); }
Action easeElasticInOut(Action action, float period) { return ease(action, elastic, Form::InOut, period); }
Action easeBounceIn(Action action) { return ease(action, bounce, Form::In); }
Action easeBounceOut(Action action) { return ease(action, bounce, Form::Out); }

}  // namespace engine
