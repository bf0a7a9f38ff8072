/*
 * Acts as a net from the start and lives by its count of rebounds. One class serves two balls, and
 * penetrates() picks the behaviour: the plain one bounces off fish, the other remembers whom it
 * touched and ignores them until its next rebound.
 */
#include "battle/cannon/GameBulletBall.h"

#include "battle/fish/GameFish.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {
constexpr float kSmallestScale = 0.5f;
constexpr float kShrinkShare = 0.1f;  // of the full size, at each rebound
}  // namespace

GameBulletBall::GameBulletBall(int level, ChallengeBulletType kind, int multiple)
    : SteppingBullet(level, kind, multiple, WeaponCode::Basic) {
    status_ = BulletStatus::NetOpen;
    picture_->setPicture(penetrates() ? "penetrate.png" : "ball.png");
    picture_->run(forever(rotateBy(2, 360)));
}

bool GameBulletBall::checkHitTarget(GameFish& fish) {
    if (!touchesWithTipOrNet(fish)) return false;
    if (penetrates()) touchedFish_.push_back(fish.self());
    return true;
}

bool GameBulletBall::ignores(const GameFish& fish) const {
    return std::ranges::any_of(touchedFish_,
                               [&](const Ref<const Node>& touched) { return touched.get() == &fish; });
}

// If the shared counter stands at 4 when a plain ball first catches, that pass pays 4 and the
// counter goes to 5. Its later catches still pay 4 and leave the counter alone, and its misses do
// not reset it.
int GameBulletBall::comboNumber() const { return combo_.value_or(GameBullet::comboNumber()); }

void GameBulletBall::countCombo(bool caught) {
    if (penetrates()) return GameBullet::countCombo(caught);
    if (!caught || combo_) return;
    combo_ = GameBullet::comboNumber();
    GameBullet::countCombo(true);
}

void GameBulletBall::didTouchFish(std::span<const Vec2> fishPositions) {
    if (!penetrates()) reboundFromPoints(fishPositions);
    if (Node* layer = picture_->parent()) layer->addChild(hitLightWithPosition(picture_->position()));
}

void GameBulletBall::rebound() {
    touchedFish_.clear();
    if (--reboundsLeft_ <= 0) return wearOut(combo_.has_value());

    GameHelper::playSoundWithStr("ball_hit_bound.m4a");
    const float smaller = picture_->scale() - baseScale() * kShrinkShare;
    // From a base of 0.6 the first rebound gives 0.54; the second would give 0.48, so the size
    // stays at 0.54.
    if (smaller >= kSmallestScale) picture_->setScale(smaller);
}

void GameBulletBall::hideBullet() {
    // The endless spin would otherwise go on beneath the closing turns.
    picture_->stopAllActions();
    picture_->run(sequence(rotateBy(0.4f, 360),
                           spawn(sequence(rotateBy(0.2f, 360), rotateBy(0.1f, 360)),
                                 scaleTo(0.3f, baseScale() / 4), fadeTo(0.3f, 100)),
                           removeSelf()));
}

}  // namespace lagoon
