/*
 * Stretches a beam from nothing to its full length and tests fish against it from the moment it is
 * made, since its status starts as NetOpen.
 */
#include "battle/cannon/GameBulletThunderbolt.h"

#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {
constexpr int kGrowthTag = 10;
constexpr float kGrowthSeconds = 0.4f;
constexpr float kFullLengthScale = 2;
constexpr float kLifeSeconds = 0.6f;
}  // namespace

GameBulletThunderbolt::GameBulletThunderbolt(int level, ChallengeBulletType kind, int multiple)
    : GameBullet(level, kind, multiple, WeaponCode::Thunderbolt) {
    status_ = BulletStatus::NetOpen;
    picture_ = GameHelper::showFlashAction();
    picture_->setScale(beamScale(), 0);
    picture_->run(scaleTo(kGrowthSeconds, beamScale(), kFullLengthScale), kGrowthTag);
    // Runs apart from the tagged growth, so a beam stopped by a hit still expires at 0.6 seconds.
    picture_->run(sequence(delay(kLifeSeconds), expire()));
}

bool GameBulletThunderbolt::checkHitTarget(GameFish& fish) {
    if (status_ != BulletStatus::NetOpen || !GameHelper::hitCheckWithThunderboltNetAndFish(*picture_, fish)) {
        return false;
    }
    // Freezes the beam at the length that touched the fish.
    picture_->stopAction(kGrowthTag);
    return true;
}

}  // namespace lagoon
