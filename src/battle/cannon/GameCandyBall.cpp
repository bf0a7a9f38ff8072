/*
 * Stops the bouncing ball at a fish before opening its net, so that the net does not travel on.
 */
#include "battle/cannon/GameCandyBall.h"

namespace lagoon {

GameCandyBall::GameCandyBall(int level, ChallengeBulletType kind, int multiple, WeaponCode weapon)
    : SteppingBullet(level, kind, multiple, weapon) {
    dressAsWeapon();
}

bool GameCandyBall::checkHitTarget(GameFish& fish) { return touchesWithTipOrNet(fish); }

void GameCandyBall::didHitFish() {
    stopStepping();
    openNet();
}

}  // namespace lagoon
