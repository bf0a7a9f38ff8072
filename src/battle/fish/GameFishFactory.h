#pragma once

#include "battle/fish/GameFish.h"
#include "battle/fish/TrailPlanner.h"

namespace lagoon {

/// Makes groups of fish and sets them on the trails that a TrailPlanner draws. The caller adds the bodies
/// to the scene.
class GameFishFactory {
public:
    /// A group of one kind, waiting just outside the sea; empty for a number that names no kind.
    static FishList create(FishType kind, int count, bool bomb = false);

    /// Gives a fish a new trail from where it is, keeping its heading and its facing.
    static void reCreateFish(GameFish& fish);

private:
    static void setupTrailAction(GameFish& fish, const Trail& trail);
    static Action straightAction(const TrailLeg& leg, FishType kind);
    static Action curveAction(const TrailLeg& leg);
};

}  // namespace lagoon
