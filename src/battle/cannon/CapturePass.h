#pragma once

#include <span>
#include <vector>

#include "battle/cannon/CaptureResult.h"

namespace lagoon {

class GameBullet;

/// One frame's meeting of the bullets and the fish. It is kept from frame to frame only so that its lists
/// keep their memory.
class CapturePass {
public:
    const CaptureResult& run(std::span<const Ref<GameBullet>> bullets, std::span<const Ref<GameFish>> fish);

    /// Whether a flying bullet has reached a fish that is still free.
    static bool meetsAnyFish(GameBullet& bullet, std::span<const Ref<GameFish>> fish);

private:
    /// What one bullet has done in this pass.
    struct Outcome {
        bool touched = false;
        bool caught = false;
    };

    void tryBullet(GameBullet& bullet);
    Outcome scan(GameBullet& bullet);
    bool touches(GameBullet& bullet, const Ref<GameFish>& fish);
    bool tryToCatch(const GameBullet& bullet, const Ref<GameFish>& fish);
    bool spreadLightning(const GameBullet& bolt);
    void stunFlashedFish() const;
    int flashesLeft() const { return flashLimit_ - static_cast<int>(result_.flashFish.size()); }

    CaptureResult result_;
    std::span<const Ref<GameFish>> fish_;
    std::vector<Vec2> bouncePositions_;
    int flashLimit_ = 0;
};

}  // namespace lagoon
