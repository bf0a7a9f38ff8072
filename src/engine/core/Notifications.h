#pragma once

#include <string_view>

#include "engine/core/Value.h"

namespace engine {

/// Calls the observers of `name` (see Owner::observe) at once, in the order in which they registered.
/// Observers may post, come and go meanwhile: one that left is not called, one that came waits for the
/// next post.
void postNotification(std::string_view name, const Value& object = {});

}  // namespace engine
