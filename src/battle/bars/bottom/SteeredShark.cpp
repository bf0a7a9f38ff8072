/*
 * Swims a shark into the sea by itself, then lets the device's tilt steer it. enter() chains the
 * start callback, the swim, the handover and the control callback in one action sequence. After
 * the handover the sensor only stores its latest reading in tilt_, and a repeating timer runs
 * steer(), which turns and moves the body by that reading and keeps it on the screen.
 */
#include "battle/bars/bottom/SteeredShark.h"

#include "battle/cannon/Aim.h"
#include "battle/fish/GameFish.h"
#include "engine/input/Accelerometer.h"
#include "foundation/codes/SuperWeaponType.h"

namespace lagoon {
namespace {

constexpr int kSharkTag = static_cast<int>(SuperWeaponType::Shark);
constexpr float kStepSeconds = 0.1f;
constexpr float kTurnSeconds = 0.2f;
constexpr float kStepPerTilt = 60;  // points
constexpr float kGreatestTilt = 0.6f;
constexpr float kDeadZone = 0.05f;
constexpr float kBarClearance = 30;
constexpr float kEntryWidthsPerSecond = 0.25f;
constexpr float kFacingUp = -180;  // its picture faces down
constexpr int kTurnTag = 1;

float usableTilt(float tilt) {
    // A tilt of 0.04 counts as none, 0.3 stays 0.3, and 0.9 is cut to 0.6.
    return std::abs(tilt) <= kDeadZone ? 0 : std::clamp(tilt, -kGreatestTilt, kGreatestTilt);
}

}  // namespace

SteeredShark::SteeredShark(Node& sea, Vec2 position, float speedRate)
    : fish_(GameFish::createWithFishType(FishKind::WhiteShark)),
      body_(fish_->getFishSprite()),
      speedRate_(speedRate) {
    fish_->setTag(kSharkTag);
    body_->setRotation(kFacingUp);
    sea.addChild(body_, position, 0, kSharkTag);
}

SteeredShark::~SteeredShark() { body_->removeFromParent(); }

void SteeredShark::enter(Vec2 end, std::function<void()> onStart, std::function<void()> onControl) {
    const float speed = Director::shared().visibleSize().width * kEntryWidthsPerSecond * speedRate_;
    // Steering is already on when onControl runs.
    body_->run(sequence(call(std::move(onStart)), moveTo(body_->position().distanceTo(end) / speed, end),
                        call([this] { takeControl(); }), call(std::move(onControl))));
}

void SteeredShark::takeControl() {
    Accelerometer::start(*this, [this](Vec2 tilt) { didAccelerate(tilt); });
    schedule("steer", kStepSeconds, [this] { steer(); });
}

void SteeredShark::steer() {
    const Vec2 push{usableTilt(tilt_.x), usableTilt(tilt_.y)};
    if (push != Vec2{}) {
        // A turn lasts two steps, so the last one may still be running. Stopping it by tag leaves
        // the move alone.
        body_->stopAction(kTurnTag);
        body_->run(rotateTo(kTurnSeconds, aim::degreesOf(push) + kFacingUp), kTurnTag);
    }

    const Rect screen = Director::shared().visibleRect();
    const Vec2 half = body_->center();
    // At rate 1 the greatest tilt moves it 0.6 * 60 = 36 points a step on each axis.
    const Vec2 wanted = body_->position() + push * (kStepPerTilt * speedRate_);
    const Vec2 kept{
        std::min(std::max(wanted.x, screen.minX() + half.x), screen.maxX() - half.x),
        std::min(std::max(wanted.y, screen.minY() + kBarClearance + half.y), screen.maxY() - half.y)};
    // The move lasts exactly one timer step, so the steps join into steady motion.
    body_->run(moveTo(kStepSeconds, kept));
}

}  // namespace lagoon
