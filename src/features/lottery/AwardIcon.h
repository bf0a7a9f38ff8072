#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The scale at which a prize's icon comes, and at which it fits a square.
inline constexpr float kAwardIconScale = 0.5f;

/// A prize's picture with its amount, anchored at its centre. It is empty for a code without a picture.
Ref<Node> generateAwardIcon(int code, int count);

}  // namespace lagoon
