#pragma once

#include "battle/cannon/SteppingBullet.h"

namespace lagoon {

/// The candy cannon's bullet. It never misses: it bounces round the screen until it meets a fish, and opens
/// its net there.
class GameCandyBall : public SteppingBullet {
public:
    GameCandyBall(int level, ChallengeBulletType kind, int multiple, WeaponCode weapon);
    static Ref<GameCandyBall> create(int level, ChallengeBulletType kind, int multiple, WeaponCode weapon) {
        return make<GameCandyBall>(level, kind, multiple, weapon);
    }

    bool checkHitTarget(GameFish& fish) override;
    void didHitFish() override;
};

}  // namespace lagoon
