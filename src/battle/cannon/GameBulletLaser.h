#pragma once

#include "battle/cannon/GameBullet.h"

namespace lagoon {

/// The laser prop's beam. It stands on the cannon for a moment, and asks all the fish in its line at once.
class GameBulletLaser : public GameBullet {
public:
    GameBulletLaser(int level, ChallengeBulletType kind, int multiple);
    static Ref<GameBulletLaser> create(int level, ChallengeBulletType kind, int multiple) {
        return make<GameBulletLaser>(level, kind, multiple);
    }

    bool checkHitTarget(GameFish& fish) override;
};

}  // namespace lagoon
