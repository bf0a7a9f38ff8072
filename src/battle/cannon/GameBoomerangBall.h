#pragma once

#include "battle/cannon/SteppingBullet.h"

namespace lagoon {

/// The cyclotron's bullet. It acts as a net all its life, and bounces off fish and edges three times before
/// the fourth contact wears it out.
class GameBoomerangBall : public SteppingBullet {
public:
    GameBoomerangBall(int level, ChallengeBulletType kind, int multiple, WeaponCode weapon);
    static Ref<GameBoomerangBall> create(int level, ChallengeBulletType kind, int multiple,
                                         WeaponCode weapon) {
        return make<GameBoomerangBall>(level, kind, multiple, weapon);
    }

    bool checkHitTarget(GameFish& fish) override { return touchesWithTipOrNet(fish); }
    void didHitFish() override;
    void hideBullet() override;
    bool bouncesOffFish() const override { return true; }
    void didTouchFish(std::span<const Vec2> fishPositions) override { reboundFromPoints(fishPositions); }

private:
    void rebound() override;

    int reboundsLeft_ = 3;
    bool caught_ = false;
};

}  // namespace lagoon
