#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The present local time as YYYYMMDDhhmmss.
inline std::string localTimeStamp() {
    const LocalTime now = Clock::toLocal(Clock::now());
    return formatText("%04d%02d%02d%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute,
                      now.second);
}

}  // namespace lagoon
