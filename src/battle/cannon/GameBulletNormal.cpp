/*
 * Flies straight to a given point, where it either expires or, for a piercing shot, opens its net.
 */
#include "battle/cannon/GameBulletNormal.h"

#include "battle/cannon/GameBulletLayer.h"

namespace lagoon {

GameBulletNormal::GameBulletNormal(int level, ChallengeBulletType kind, int multiple, WeaponCode weapon)
    : GameBullet(level, kind, multiple, weapon) {
    dressAsWeapon();
    if (weapon == WeaponCode::Killer) status_ = BulletStatus::Penetrating;
}

void GameBulletNormal::flyTo(Vec2 end, float seconds) {
    // Reached only if no net opened on the way, since opening one stops these actions. Such a shot
    // has missed, so the combo starts again.
    picture_->run(sequence(moveTo(seconds, end), call([] { GameBulletLayer::ResetDoubleHit(); }), expire()));
}

void GameBulletNormal::pierceTo(Vec2 end, float seconds) {
    picture_->run(sequence(moveTo(seconds, end), call(guard([this] {
                               didHitFish();
                               GameBulletLayer::ResetDoubleHit();
                           }))));
}

}  // namespace lagoon
