#pragma once

#include <functional>

#include "foundation/Prelude.h"

namespace lagoon {

/// The instant action that runs a closure: the kit's name for `call`. An empty closure does nothing.
struct KvCallBlock {
    static Action create(std::function<void()> block) { return call(std::move(block)); }
};

/// The same for a closure that takes the node which runs the action.
struct KvCallBlockN {
    static Action create(std::function<void(Node&)> block) { return call(std::move(block)); }
};

}  // namespace lagoon
