#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// Whether a moment lies on an earlier local date than now.
inline bool isBeforeToday(UnixTime moment) { return moment < Clock::startOfDay(Clock::now()); }

}  // namespace lagoon
