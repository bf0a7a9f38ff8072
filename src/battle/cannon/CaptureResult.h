#pragma once

#include <vector>

#include "foundation/Prelude.h"

namespace lagoon {

class GameFish;

struct CapturedFishEntry {
    Ref<GameFish> fish;
    int multiple;  ///< Of the shot that caught it.
};

/// What the bullets did to the fish in one frame.
struct CaptureResult {
    std::vector<Ref<GameFish>> hitFish;  ///< Touched but not caught; once for each bullet that failed.
    std::vector<CapturedFishEntry> capturedFish;  ///< In the order of the catches.
    std::vector<Ref<GameFish>> flashFish;         ///< Struck by chain lightning, in the order of the chain.
};

}  // namespace lagoon
