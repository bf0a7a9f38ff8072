// Firing: the charge, the cool-down, and the launch of each kind of bullet.

#include "battle/cannon/Aim.h"
#include "battle/cannon/GameBoomerangBall.h"
#include "battle/cannon/GameBulletBall.h"
#include "battle/cannon/GameBulletLaser.h"
#include "battle/cannon/GameBulletNormal.h"
#include "battle/cannon/GameBulletThunderbolt.h"
#include "battle/cannon/GameCandyBall.h"
#include "battle/cannon/GameCannon.h"
#include "battle/cannon/Multiples.h"
#include "battle/tutorial/TutorialGameData.h"
#include "data/DataManager.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "platform/Analytics.h"

namespace lagoon {
namespace {

// At a speed rate of 1 a straight bullet flies (1 + 0.3) * 160 = 208 points a second.
constexpr float kBulletBaseSpeed = 160;  // points a second
constexpr float kBulletSpeedBonus = 0.3f;
// Covered once every 0.033 seconds, so a rate of 1 makes about 182 points a second.
constexpr float kBallStep = 6;  // points
constexpr float kOffScreenMargin = 50;
/// An aim point nearer to the muzzle than this says nothing about the direction.
constexpr float kPointBlank = 5;
constexpr int kSightDepth = 10;

/// The two weakest levels do not carry across the screen.
std::optional<float> rangeOfLevel(int level) {
    if (level == 1) return 155;
    if (level == 2) return 195;
    return std::nullopt;
}

void launchStraight(GameBulletNormal& bullet, Vec2 aimPoint, float speed) {
    const Vec2 muzzle = bullet.getBullet()->position();
    const Vec2 heading = aim::heading(bullet.getBullet()->rotation());
    const Vec2 toAim = aimPoint - muzzle;
    // The dot product tells how far ahead of the muzzle the aim point lies. A point behind the
    // muzzle, or 5 points or less ahead of it, could send the bullet sideways or backwards, so the
    // bullet keeps the barrel's heading instead.
    const Vec2 direction = toAim.dot(heading) > kPointBlank ? toAim.normalized() : heading;

    const std::optional<float> range = rangeOfLevel(bullet.getLevel());
    const Vec2 end =
        range ? muzzle + direction * *range
              : aim::exitPoint(muzzle, direction, Director::shared().visibleRect(), kOffScreenMargin);
    // The time follows from the distance, so near and far ends are flown at the same speed: 155
    // points at 208 a second take about 0.75 seconds.
    bullet.flyTo(end, muzzle.distanceTo(end) / speed);
}

// The bullet stops with its tip on the aim point, which a sight marks until then.
void launchPiercing(GameBulletNormal& bullet, Vec2 aimPoint, float speed, Node* sightParent) {
    const Sprite& picture = *bullet.getBullet();
    const float seconds = picture.position().distanceTo(aimPoint) / speed;
    // Pulls the end back by half the picture along its heading: one 40 points high stops 20 short
    // of the aim point.
    bullet.pierceTo(aimPoint - aim::heading(picture.rotation()) * (picture.height() / 2), seconds);
    if (!sightParent) return;
    sightParent->addChild(Sprite::create("bullet52_jujijing.png"), aimPoint, kSightDepth)
        ->run(sequence(delay(seconds), removeSelf()));
}

}  // namespace

int GameCannon::degreeOfPoint(Vec2 point, Vec2 from) { return aim::wholeDegrees(point, from); }

Shot GameCannon::fireBulletAtTarget(Vec2 target) {
    // Checked before the charge, so that a tap during the cool-down costs nothing.
    if (!ready_) return {};
    if (!charge()) {
        // Asks for a multiple that the coins can pay for. The cool-down has not started, so the
        // cannon stays ready.
        updateMaxAvailableLevel();
        return {};
    }

    const bool laser = loadout_.bulletKind == ChallengeBulletType::Laser;
    // Turned before the volley is launched, since balls, beams and the Cerberus starting point
    // read the turret's rotation.
    turret_->setRotation(static_cast<float>(degreeOfPoint(target, pivot_)));
    if (!laser) turret_->recoil(pivot_);
    startCooldown();
    GameHelper::playCannonSound(laser ? CannonSoundType::FireLaser : CannonSoundType::Fire);

    Shot shot;
    for (const cannon_rules::Round& round : cannon_rules::volley(getNewWeaponType(), loadout_)) {
        shot.push_back(setupBulletAction(round, target));
    }
    // Last, since it may lower the multiple, and these bullets were paid for at the old one.
    updateMaxAvailableLevel();
    return shot;
}

bool GameCannon::charge() {
    const int cost = cannon_rules::shotCost(getNewWeaponType(), multiple(), badgeExchangeSaveRate());
    // The tutorial takes the cost from its own coins and cannot fail here. Otherwise free shots
    // skip the deduction, so they cannot fail for want of coins either.
    if (isInTutorial()) {
        TutorialGameData::sharedTutorialGameData().removeCoins(cost);
    } else if (!freeShots_ && !DataManager::sharedManager().offsetUserCoins(-cost)) {
        return false;
    }
    GameHelper::postUpdateCoinNote();
    platform::Analytics::event(
        "cannon", platform::Analytics::Attributes{{"label", formatText("%d级炮消耗", getLevel())},
                                                  {"__ct__", std::to_string(cost)}});
    return true;
}

void GameCannon::startCooldown() {
    ready_ = false;
    fireSeconds_ = cannon_rules::cooldownSeconds(getNewWeaponType(), loadout_, s_fFireInterval);
    scheduleOnce("cool-down", fireSeconds_, [this] { ready_ = true; });
}

// Asks for a lower multiple when the coins no longer pay for a shot at this one.
void GameCannon::updateMaxAvailableLevel() const {
    const long coins = DataManager::sharedManager().getUserCoins();
    const int price = DataClassNewWeapon::getCostCoinsWithCode(getNewWeaponType());
    // At multiple 100 and a price of 3 a shot needs 300 coins. With 170, affordableMultiple()
    // tries 100 * 3, then 50 * 3 = 150, and settles on 50. The multiple is not changed here; the
    // notification only asks for it.
    if (coins >= multiple() * price) return;
    postNotification(notice::kChangeMultipleDisplay,
                     StringFromIntValue(affordableMultiple(multiple(), price, static_cast<int>(coins))));
}

Ref<GameBullet> GameCannon::setupBulletAction(const cannon_rules::Round& round, Vec2 target) const {
    const int level = getLevel();
    const ChallengeBulletType kind = loadout_.bulletKind;
    const WeaponCode weapon = getNewWeaponType();

    using enum cannon_rules::Projectile;
    switch (round.projectile) {
        case Ball: return setupBallBulletAction(GameBulletBall::create(level, kind, multiple()));
        case CandyBall: return setupBallBulletAction(GameCandyBall::create(level, kind, multiple(), weapon));
        case Boomerang:
            return setupBallBulletAction(GameBoomerangBall::create(level, kind, multiple(), weapon));
        case Laser: return setupLaserBulletAction(GameBulletLaser::create(level, kind, multiple()));
        case Thunderbolt:
            return setupLaserBulletAction(GameBulletThunderbolt::create(level, kind, multiple()));
        case Bullet: break;
    }
    return setupNormalBulletAction(round.degrees, target);
}

Ref<GameBullet> GameCannon::setupNormalBulletAction(int barrelDegrees, Vec2 target) const {
    const WeaponCode weapon = getNewWeaponType();
    auto bullet = GameBulletNormal::create(getLevel(), loadout_.bulletKind, multiple(), weapon);
    // Records the target itself, not the point turned for this barrel.
    bullet->setBulletEndPosition(target);

    const Sprite& body = turret_->body();
    Vec2 start = pivot_;
    float muzzleDistance = body.height() / 2;
    // With a body 100 points high and its anchor at y 0.25, the start moves back by 100 * 0.75 *
    // 0.2 = 15 points.
    if (weapon == WeaponCode::Cerberus) {
        // Its three heads branch from a point behind the hub.
        start -= aim::heading(turret_->rotation()) * (body.height() * (1 - body.anchor().y) * 0.2f);
        muzzleDistance = 0;
    }

    // Turns the line to the target about the start and keeps its length, so an outer barrel aims
    // as far away as the middle one. Zero degrees gives the target itself.
    const Vec2 aimPoint = start + aim::turnedClockwise(target - start, static_cast<float>(barrelDegrees));
    const auto degrees = static_cast<float>(degreeOfPoint(aimPoint, start));
    bullet->getBullet()->setPosition(start + aim::heading(degrees) * muzzleDistance);
    bullet->getBullet()->setRotation(degrees);

    const float speed = (getCannonBuletSpeedRate() + kBulletSpeedBonus) * kBulletBaseSpeed;
    if (weapon == WeaponCode::Killer) {
        // The sight hangs from the turret's parent, so it does not turn with the cannon.
        launchPiercing(*bullet, aimPoint, speed, turret_->parent());
    } else {
        launchStraight(*bullet, aimPoint, speed);
    }
    return bullet;
}

Ref<GameBullet> GameCannon::setupBallBulletAction(const Ref<SteppingBullet>& ball) const {
    const Vec2 heading = aim::heading(turret_->rotation());
    ball->getBullet()->setPosition(pivot_ + heading * (turret_->height() * 0.3f));
    ball->getBullet()->setRotation(turret_->rotation());
    // This is a displacement for each step, not a speed per second. It must be set before the
    // first step, which SteppingBullet takes 0.01 seconds after it is made.
    ball->setupVelocity(heading * (getCannonBuletSpeedRate() * kBallStep));
    return ball;
}

Ref<GameBullet> GameCannon::setupLaserBulletAction(Ref<GameBullet> beam) const {
    // Anchored at the bottom, the thunderbolt grows outwards from the pivot instead of both ways
    // from its middle.
    beam->getBullet()->setAnchor(anchor::kBottom);
    beam->getBullet()->setPosition(pivot_);
    beam->getBullet()->setRotation(turret_->rotation());
    return beam;
}

}  // namespace lagoon
