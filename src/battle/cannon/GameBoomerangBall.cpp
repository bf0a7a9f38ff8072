/*
 * Begins life as an open net, so the capture pass can try it on fish without a first contact.
 */
#include "battle/cannon/GameBoomerangBall.h"

namespace lagoon {

GameBoomerangBall::GameBoomerangBall(int level, ChallengeBulletType kind, int multiple, WeaponCode weapon)
    : SteppingBullet(level, kind, multiple, weapon) {
    status_ = BulletStatus::NetOpen;
    dressAsWeapon();
}

void GameBoomerangBall::didHitFish() {
    caught_ = true;
    stopStepping();
    openNet();
}

void GameBoomerangBall::rebound() {
    // The count runs 2, 1, 0 and wears out at -1.
    if (--reboundsLeft_ < 0) wearOut(caught_);
}

void GameBoomerangBall::hideBullet() { picture_->run(sequence(fadeTo(0.3f, 100), removeSelf())); }

}  // namespace lagoon
