/*
 * Shows a beam that counts as an open net from its first moment.
 */
#include "battle/cannon/GameBulletLaser.h"

#include "foundation/helper/GameHelper.h"

namespace lagoon {

GameBulletLaser::GameBulletLaser(int level, ChallengeBulletType kind, int multiple)
    : GameBullet(level, kind, multiple) {
    status_ = BulletStatus::NetOpen;
    picture_->setPicture("laserlv4_1.png");
    picture_->setScaleX(beamScale());
    picture_->run(sequence(GameHelper::frameAction("laserlv4_", 3, 0.1f, 1), expire()));
}

bool GameBulletLaser::checkHitTarget(GameFish& fish) {
    // After touching fish the beam is dismissed while its picture plays on, so the status must be
    // asked too.
    return status_ == BulletStatus::NetOpen && GameHelper::hitCheckWithLaserAndFish(*picture_, fish);
}

}  // namespace lagoon
