/*
 * Gives the bullets their common life: the look in flight, the change into a net, and the end.
 * Status and picture run side by side. The status decides what the bullet may still touch, while
 * actions on the picture move it along and finally dismiss it. Dismissal only sets the status, and
 * the owner drops the bullet later.
 */
#include "battle/cannon/GameBullet.h"

#include "battle/cannon/Aim.h"
#include "battle/cannon/BulletLooks.h"
#include "battle/cannon/Bursts.h"
#include "battle/cannon/GameBulletLayer.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/helper/NodeShorthands.h"

namespace lagoon {
namespace {

constexpr float kSpinSeconds = 0.2f;
constexpr float kFlickerSeconds = 0.2f;
constexpr Vec2 kFlameOffset{-1, -12};  // from the bullet's tip

// Cuts towards zero, so 3.7 becomes 3 and -3.7 becomes -3.
Vec2 truncated(Vec2 point) { return {std::trunc(point.x), std::trunc(point.y)}; }

}  // namespace

GameBullet::GameBullet(int level, ChallengeBulletType kind, int multiple, WeaponCode weapon)
    : picture_(Sprite::create()), level_(level), multiple_(multiple), kind_(kind), weapon_(weapon) {}

bool GameBullet::checkHitTarget(GameFish& /*fish*/) {
    return check(false, "override this method in subclass");
}

void GameBullet::hideBullet() { picture_->removeFromParent(); }

int GameBullet::comboNumber() const { return GameBulletLayer::doubleHitCount; }

// The counter is shared by the bullets. If it stands at 3, a bullet that catches two fish gives
// both the number 3 and leaves 4; one that catches nothing sets it back to 1.
void GameBullet::countCombo(bool caught) {
    if (caught) {
        ++GameBulletLayer::doubleHitCount;
    } else {
        GameBulletLayer::ResetDoubleHit();
    }
}

void GameBullet::didTouchFish(std::span<const Vec2> /*fishPositions*/) {
    // A piercing bullet is not spent by touching, so it flies on.
    if (status_ == BulletStatus::NetOpen) markAsDismissed();
}

void GameBullet::pause() {
    picture_->pause();
    pauseTimers();
}

void GameBullet::resume() {
    picture_->resume();
    resumeTimers();
}

void GameBullet::dressAsWeapon() {
    const BulletLook look = bulletLook(weapon_, level_);
    picture_->setPicture(look.picture);

    if (!look.trail.empty()) {
        const bool burns = look.flameScale > 0;
        // A flame sits at the top edge of the picture, other trails a tenth of the way up. Both
        // depend on the picture's size, so the picture is set first.
        const Vec2 source = burns ? picture_->at(0.5f, 1) + kFlameOffset : picture_->at(0.5f, 0.1f);
        auto trail = picture_->addChild(ParticleSystemWithFile(look.trail), source, -1, kTrailTag);
        if (burns) trail->setScale(look.flameScale);
    }

    const auto addSpinner = [this](std::string_view picture, float degrees) {
        picture_->addChild(Sprite::create(picture), picture_->center(), 0, kSpinnerTag)
            ->run(forever(rotateBy(kSpinSeconds, degrees)));
    };
    if (look.spinDegrees != 0) addSpinner(look.picture, look.spinDegrees);
    // The rotor turns against the picture: 90 degrees for one means -90 for the other.
    if (!look.rotor.empty()) addSpinner(look.rotor, -look.spinDegrees);
    if (look.flickers) picture_->run(forever(sequence(fadeOut(kFlickerSeconds), fadeIn(kFlickerSeconds))));
}

bool GameBullet::touchesWithTipOrNet(const GameFish& fish) const {
    if (status_ == BulletStatus::Dismissed) return false;
    return status_ == BulletStatus::Flying ? GameHelper::hitCheckWithBulletAndFish(*picture_, fish)
                                           : GameHelper::hitCheckWithNetAndFish(*picture_, fish);
}

void GameBullet::openNet() {
    status_ = BulletStatus::NetOpen;
    // Ends the flight along with whatever was queued behind it, which would otherwise dismiss the
    // net early.
    picture_->stopAllActions();
    picture_->removeAllChildren();

    // The net opens round the bullet's tip.
    const Vec2 toTip = aim::heading(picture_->rotation()) * std::trunc(picture_->height() / 2);
    const NetLook net = netLook(level_);
    picture_->setPicture(net.picture);
    picture_->setPosition(truncated(picture_->position()) + truncated(toTip));
    addNetBurst();

    picture_->setScale(0.1f);
    picture_->setOpacity(0);
    // Growing takes 0.5 s, the wait 0.5 s and the fade 0.1 s, so an untouched net lasts 1.1 s. One
    // that touches fish is dismissed sooner, but its picture plays on.
    picture_->run(sequence(spawn(easeElasticOut(scaleTo(0.5f, net.scale)), fadeIn(0.1f)), delay(0.5f),
                           fadeOut(0.1f), expire()));

    if (kind_ == ChallengeBulletType::BombNet) {
        // Only the picture is hidden; the net's status stays open, so it can still catch.
        picture_->setVisible(false);
    } else {
        GameHelper::playSoundWithStr("open_net.m4a");
    }
}

void GameBullet::addNetBurst() {
    const auto [file, scale] = netBurst(weapon_);
    auto burst = createBurstAcross(*picture_, file, scale);
    // Ink hangs in the water after the net has gone.
    if (weapon_ == WeaponCode::Ink && picture_->parent()) {
        // A child of the net's picture would vanish with it, so ink goes to the picture's parent.
        picture_->parent()->addChild(burst, picture_->position());
    } else {
        picture_->addChild(burst, picture_->center());
    }
}

Action GameBullet::expire() {
    // The bullet may be gone before its picture, hence the guard. The removal stands outside it,
    // so the picture goes in either case.
    return sequence(call(guard([this] { markAsDismissed(); })), removeSelf());
}

}  // namespace lagoon
