#pragma once

#include "battle/fish/Collision.h"

// The shapes of weapons. The tests of weapons against fish are operations of GameHelper.

namespace lagoon {

/// The tag of a net whose reach follows its own scale rather than its level.
inline constexpr int kScaledNetTag = 154;

/// The small rectangle at a bullet's head with which it hits.
Corners getBulletCorners(const Node& bullet);

}  // namespace lagoon
