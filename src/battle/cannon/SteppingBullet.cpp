/*
 * Moves a bullet by a fixed displacement on a timer and turns it back at the screen's edges. The
 * timer runs moveLogic(), which moves the picture, and both a bounce there and a deflection from
 * reboundFromPoints() call rebound(), which may end the bullet's life.
 */
#include "battle/cannon/SteppingBullet.h"

#include "battle/cannon/Aim.h"
#include "battle/cannon/Bursts.h"
#include "battle/cannon/GameBulletLayer.h"

namespace lagoon {
namespace {

constexpr float kFirstStepSeconds = 0.01f;
constexpr float kStepSeconds = 0.033f;
constexpr float kEdgeMargin = 7.5f;
constexpr float kScaleAtLevel1 = 0.6f;
constexpr float kScalePerLevel = 0.01025641f;  // reaches 1 at level 40

}  // namespace

SteppingBullet::SteppingBullet(int level, ChallengeBulletType kind, int multiple, WeaponCode weapon)
    : GameBullet(level, kind, multiple, weapon), screen_(Director::shared().visibleRect()) {
    picture_->setScale(baseScale());
    // The launcher sets the position and velocity after construction, so the first step has to
    // wait for them.
    after(kFirstStepSeconds, [this] {
        schedule("step", kStepSeconds, [this] { moveLogic(); });
        moveLogic();
    });
}

float SteppingBullet::baseScale() const {
    return static_cast<float>(getLevel() - 1) * kScalePerLevel + kScaleAtLevel1;
}

void SteppingBullet::moveLogic() {
    Vec2 position = picture_->position() + velocity_;
    bounceBetween(position.x, velocity_.x, screen_.minX() + kEdgeMargin, screen_.maxX() - kEdgeMargin);
    bounceBetween(position.y, velocity_.y, screen_.minY() + kEdgeMargin, screen_.maxY() - kEdgeMargin);
    picture_->setPosition(position);
    if (facesForward()) picture_->setRotation(aim::degreesOf(velocity_));
}

void SteppingBullet::bounceBetween(float& place, float& speed, float low, float high) {
    if (place >= low && place <= high) return;
    // With the low limit at 7.5, a bullet at 3 is put back to 7.5 and its speed reversed. Without
    // the clamp it could still be outside after the next step, and turn round again.
    place = std::clamp(place, low, high);
    speed = -speed;
    // In a corner the first edge may have been the bullet's last.
    if (status_ != BulletStatus::Dismissed) rebound();
}

void SteppingBullet::reboundFromPoints(std::span<const Vec2> points) {
    if (points.empty()) return;
    // With two or more points the obstacle is the middle of the last two.
    const Vec2 obstacle =
        points.size() == 1 ? points.back() : (points.back() + points[points.size() - 2]) / 2;
    velocity_ = aim::deflected(velocity_, obstacle - picture_->position());
    rebound();
}

void SteppingBullet::wearOut(bool caught) {
    if (!caught) GameBulletLayer::ResetDoubleHit();
    stopStepping();
    markAsDismissed();
    hideBullet();
}

Ref<ParticleSystem> SteppingBullet::hitLightWithPosition(Vec2 position) {
    auto light = createBurst("whitelight.plist");
    light->setPosition(position);
    return light;
}

}  // namespace lagoon
