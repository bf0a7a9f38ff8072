/*
 * Gives Action its value semantics: a copy clones the motion it owns, so run state kept inside one
 * motion, such as a start position, never leaks into another.
 */
#include "engine/actions/Action.h"

#include "engine/actions/Actions.h"

namespace engine {

Action::Action() : Action(delay(0)) {}
Action::Action(std::unique_ptr<Motion> motion) : motion_(std::move(motion)) {}
Action::Action(const Action& other) : motion_(other.motion_->clone()) {}
Action::Action(Action&& other) noexcept = default;
Action::~Action() = default;

Action& Action::operator=(Action other) noexcept {
    motion_.swap(other.motion_);
    return *this;
}

float Action::duration() const { return static_cast<float>(motion_->duration()); }

}  // namespace engine
