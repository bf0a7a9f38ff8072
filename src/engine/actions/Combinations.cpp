/*
 * Combines actions into larger ones that are motions themselves, so they nest freely. Each
 * combination passes start, seek and finish on to its children and translates its own time into
 * theirs. A child that is passed over is still finished, so a long frame skips no call-back.
 * Progress through the children only goes forward: time that runs back under an ease is given to
 * the current child, even as a negative value.
 */
#include <algorithm>
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/actions/Motions.h"

namespace engine {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

// Needs at least one step, because current() indexes the list unchecked; sequence() sees to that.
class Sequence final : public CopyableMotion<Sequence> {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {
        for (const Action& step : steps_) duration_ += step.motion().duration();
    }

    double duration() const override { return duration_; }

    void start(Node& node) override {
        index_ = 0;
        stepBegan_ = 0;
        current().start(node);
    }

    void seek(Node& node, double seconds) override {
        // With steps of 0.5, 0 and 1 s, a seek to 0.6 finishes the first two and shows the third
        // at 0.1. The max lets an instant step pass even when an ease gives a time before the step
        // began. The last step is left to finish(), so it can overshoot.
        while (!atLastStep() && hasReached(std::max(seconds - stepBegan_, 0.0), current().duration())) {
            nextStep(node);
        }
        current().seek(node, seconds - stepBegan_);
    }

    void finish(Node& node) override {
        while (!atLastStep()) nextStep(node);
        current().finish(node);
    }

private:
    Motion& current() const { return steps_[index_].motion(); }
    bool atLastStep() const { return index_ + 1 == steps_.size(); }

    // Finishing comes before starting, so that the next step reads the node in its final state.
    void nextStep(Node& node) {
        current().finish(node);
        stepBegan_ += current().duration();
        ++index_;
        current().start(node);
    }

    std::vector<Action> steps_;
    double duration_ = 0;
    std::size_t index_ = 0;
    double stepBegan_ = 0;
};

class Spawn final : public CopyableMotion<Spawn> {
public:
    explicit Spawn(std::vector<Action> actions) {
        for (Action& action : actions) {
            duration_ = std::max(duration_, action.motion().duration());
            strands_.push_back({std::move(action)});
        }
    }

    double duration() const override { return duration_; }

    void start(Node& node) override {
        for (Strand& strand : strands_) {
            strand.finished = false;
            strand.action.motion().start(node);
        }
    }

    void seek(Node& node, double seconds) override {
        for (Strand& strand : strands_) {
            Motion& motion = strand.action.motion();
            // The longest strands follow an ease past the end, and are finished with the whole.
            if (motion.duration() < duration_ && hasReached(std::max(seconds, 0.0), motion.duration())) {
                strand.finish(node);
            }
            if (!strand.finished) motion.seek(node, seconds);
        }
    }

    void finish(Node& node) override {
        for (Strand& strand : strands_) strand.finish(node);
    }

private:
    struct Strand {
        Action action;
        bool finished = false;

        void finish(Node& node) {
            // The flag makes this harmless to repeat: a strand that ended early is not finished
            // again with the whole.
            if (!std::exchange(finished, true)) action.motion().finish(node);
        }
    };

    std::vector<Strand> strands_;
    double duration_ = 0;
};

class Repetition final : public CopyableMotion<Repetition> {
public:
    Repetition(Action action, double times) : action_(std::move(action)), times_(times) {}

    // The endless case is separate because infinity times a zero length is not a number.
    double duration() const override { return times_ == kEndless ? kEndless : times_ * body().duration(); }

    void start(Node& node) override {
        run_ = 1;
        runBegan_ = 0;
        body().start(node);
    }

    void seek(Node& node, double seconds) override {
        const double length = body().duration();
        // With a body of 0.5 s, a seek to 1.2 completes two runs, sets runBegan_ to 1 and shows
        // the third at 0.2.
        while (run_ < times_ && hasReached(seconds - runBegan_, length)) {
            nextRun(node);
            if (hasReached(0, length)) return;  // An instant that is repeated for ever runs once a frame.
        }
        body().seek(node, seconds - runBegan_);
    }

    // An endless repetition finishes only its present run, as counting up to infinity would never
    // stop.
    void finish(Node& node) override {
        while (run_ < times_ && times_ != kEndless) nextRun(node);
        body().finish(node);
    }

private:
    Motion& body() const { return action_.motion(); }

    void nextRun(Node& node) {
        body().finish(node);
        runBegan_ += body().duration();
        ++run_;
        body().start(node);
    }

    Action action_;
    double times_;
    double run_ = 1;
    double runBegan_ = 0;
};

}  // namespace

Action sequence(std::vector<Action> actions) {
    return actions.empty() ? Action() : makeAction<Sequence>(std::move(actions));
}

Action spawn(std::vector<Action> actions) { return makeAction<Spawn>(std::move(actions)); }

Action repeat(Action action, int times) {
    // Without this test a count of 0 would still run the body once, since run_ starts at 1.
    return times > 0 ? makeAction<Repetition>(std::move(action), times) : Action();
}

Action forever(Action action) { return makeAction<Repetition>(std::move(action), kEndless); }

}  // namespace engine
