#pragma once

#include <memory>

namespace engine {

class Node;

/// What one kind of action does to a node over time. Derive from this only for a new kind; Actions.h has
/// the usual ones.
class Motion {
public:
    virtual ~Motion() = default;
    virtual std::unique_ptr<Motion> clone() const = 0;

    /// In seconds: 0 for an instant, infinity for a motion without end.
    virtual double duration() const = 0;
    /// Called before each run, of which a repeated motion has many.
    virtual void start(Node& /*node*/) {}
    /// Shows the state at `seconds` into the run. An ease may overshoot either end.
    virtual void seek(Node& node, double seconds) = 0;
    /// Shows the final state, exactly.
    virtual void finish(Node& node) = 0;
};

/// A description of a change over time, to be given to Node::run. It is a plain value: a copy is an
/// independent action, and one action can be run on many nodes. The default one does nothing, at once.
class Action {
public:
    Action();
    explicit Action(std::unique_ptr<Motion> motion);
    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    float duration() const;
    Motion& motion() const { return *motion_; }

private:
    std::unique_ptr<Motion> motion_;
};

}  // namespace engine
