#pragma once

#include <vector>

#include "engine/scene/ParticleSystem.h"
#include "foundation/Prelude.h"

// Passing sights of the battle. Each removes itself when it is over.

namespace lagoon {

/// A particle effect that plays once.
Ref<ParticleSystem> burstOf(std::string_view file,
                            ParticleSystem::Positions positions = ParticleSystem::Positions::Relative);

/// Sparks at every point, and a bolt from each to the next; they grow with the cannon's level.
void showChainLightning(Node& parent, const std::vector<Vec2>& points, int cannonLevel);

/// Rattles a node that rests at its parent's origin, and the device with it.
void shakeAnimation(Node& node, bool vibrate, float reach = 6.6f);

Ref<Node> tideFlash();

/// What is left where the shark has bitten.
Ref<Node> colourBurst();

/// A small finger that taps sideways at a point for some seconds.
Ref<Node> passingFinger(Vec2 point, float seconds);

/// Darkens the screen but for a round hole at `point`, with a finger on it, and takes all touches. It stays
/// until it is removed.
Ref<Node> spotlight(Vec2 point, MenuItem::Handler onHole);

/// Lets a reward swell out of the top right of the screen into its middle, in one second.
Action presentReward(Node& picture, float scale);

}  // namespace lagoon
