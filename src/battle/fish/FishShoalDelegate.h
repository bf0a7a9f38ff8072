#pragma once

#include "battle/fish/GameFish.h"

namespace lagoon {

class FishShoal;

class FishShoalDelegate {
public:
    virtual ~FishShoalDelegate() = default;

    /// The formations have started to move; their fish are still out of sight.
    virtual void shoalDidBegin(FishShoal& shoal, const FishList& fishes) = 0;
    /// They have left on the far side. `fishes` includes those caught on the way.
    virtual void shoalDidEnd(FishShoal& shoal, const FishList& fishes) = 0;
};

}  // namespace lagoon
