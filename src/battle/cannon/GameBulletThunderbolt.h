#pragma once

#include "battle/cannon/GameBullet.h"

namespace lagoon {

/// The thunderbolt cannon's shot: a bolt that grows from the cannon until its tip reaches a fish. The capture
/// pass then spreads it to the neighbours.
class GameBulletThunderbolt : public GameBullet {
public:
    GameBulletThunderbolt(int level, ChallengeBulletType kind, int multiple);
    static Ref<GameBulletThunderbolt> create(int level, ChallengeBulletType kind, int multiple) {
        return make<GameBulletThunderbolt>(level, kind, multiple);
    }

    bool checkHitTarget(GameFish& fish) override;
};

}  // namespace lagoon
