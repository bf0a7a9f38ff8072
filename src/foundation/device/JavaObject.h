#pragma once

#include "platform/Activity.h"

namespace lagoon {

/// The activity, or none while it has no instance. `platform::call` and `platform::ask` make this test
/// themselves; ask only when there is work to spare.
inline platform::Activity* getJavaObject() {
    platform::Activity& activity = platform::Activity::current();
    return activity.hasInstance() ? &activity : nullptr;
}

}  // namespace lagoon
