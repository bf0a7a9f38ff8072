#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// Whether a run that has lasted `seconds` is over. The tolerance makes 0.3 s eighteen frames, not nineteen.
inline bool hasReached(double seconds, double duration) { return seconds + 1e-5 >= duration; }

/// Gives a motion the `clone` that its copy constructor implies.
template <class Derived>
class CopyableMotion : public Motion {
public:
    std::unique_ptr<Motion> clone() const final {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

template <class Kind, class... Arguments>
Action makeAction(Arguments&&... arguments) {
    return Action(std::make_unique<Kind>(std::forward<Arguments>(arguments)...));
}

}  // namespace engine
