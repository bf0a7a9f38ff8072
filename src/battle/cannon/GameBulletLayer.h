#pragma once

#include <span>
#include <vector>

#include "battle/cannon/CapturePass.h"
#include "battle/cannon/GameBullet.h"

namespace lagoon {

/// Holds the live bullets, and tries them on the fish once a frame.
class GameBulletLayer : public Layer {
public:
    /// The combo counter: it grows with each bullet that catches, and returns to 1 with one that does not.
    static inline int doubleHitCount = 1;
    static void ResetDoubleHit() { doubleHitCount = 1; }

    static Ref<GameBulletLayer> create() { return make<GameBulletLayer>(); }

    /// Newer bullets are drawn under older ones.
    void addBullets(std::span<const Ref<GameBullet>> bullets);
    void removeBullets(std::span<const Ref<GameBullet>> bullets);
    const std::vector<Ref<GameBullet>>& bullets() const { return bullets_; }

    /// Opens nets, asks each touched fish whether it is caught, and drops the spent bullets. The answer is
    /// valid until the next pass.
    const CaptureResult& checkFishCapture(std::span<const Ref<GameFish>> fish);
    /// A pass for show: nets open and balls bounce, but nothing is caught.
    void checkbBulletsFishHit(std::span<const Ref<GameFish>> fish);

    /// Holds the bullets where they are. This is more than `Node::pause`, which leaves children running.
    void pause();
    void resume();

    /// Opens a net at a random place, whose catch gives no experience.
    void throwNetsForUpgrading();
    /// Opens an unseen net where a bomb fish has burst.
    void throwNetsForBombFish(Vec2 position);

private:
    void throwNet(int level, ChallengeBulletType kind, Vec2 position);
    void dropDismissedBullets();

    static inline int s_nBulletZOrder = 1;  // the next bullet's depth

    std::vector<Ref<GameBullet>> bullets_;
    CapturePass pass_;
    bool paused_ = false;
};

}  // namespace lagoon
