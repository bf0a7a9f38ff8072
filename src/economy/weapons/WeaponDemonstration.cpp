/*
 * Plays a cannon's shot over and over on a small board. The constructor places the cannon, fires
 * once and schedules the repeats. Each call of fire clears the last volley, launches bullets or
 * lightning after a short delay and, except for Boomerang, later calls openNets. The steps are
 * linked by demoBullets_: launchBullets fills it, openNets walks it and the next fire empties it.
 */
#include "economy/weapons/WeaponDemonstration.h"

#include "battle/cannon/GameBulletNormal.h"
#include "economy/ui/PanelParts.h"
#include "economy/weapons/WeaponCard.h"

namespace lagoon {
namespace {

constexpr int kShownLevel = 7;
constexpr float kLaunchSeconds = 0.2f;
constexpr float kFlightSeconds = 0.5f;
// Counted from the call of fire, not from the launch: bullets leave at 0.2, fly until 0.7 and open
// their nets at 0.75.
constexpr float kNetSeconds = 0.75f;

struct Shot {
    // Negative degrees lean left, so the sign must match that of the flight's x.
    float degrees;
    Vec2 flight;
};
constexpr Shot kLeft{-30, {-30, 75}}, kInnerLeft{-10, {-10, 80}}, kAhead{0, {0, 80}},
    kInnerRight{10, {10, 80}}, kRight{30, {30, 75}};

std::vector<Shot> volleyOf(WeaponCode weapon) {
    switch (weapon) {
        case WeaponCode::Twin: return {kLeft, kRight};
        case WeaponCode::Cerberus: return {kLeft, kAhead, kRight};
        case WeaponCode::Ink: return {kLeft, kInnerLeft, kInnerRight, kRight};
        default: return {kAhead};
    }
}

}  // namespace

WeaponDemonstration::WeaponDemonstration(WeaponCode weapon) : describedWeapon_(weapon) {
    demoStage_ = panel::addBoard(*this, "11.png", 5, {100, 142}, {});
    // Low on the stage, so that its shots land on it.
    cannon_ = demoStage_->addChild(cannonPicture(weapon, kShownLevel), {demoStage_->width() / 2, 36}, 1);
    cannon_->shrinkToFit(60, 64);
    fire();
    // Either interval is longer than the 0.75 seconds to the nets, so a volley is over before the
    // next one clears it.
    schedule("volley", weapon == WeaponCode::Boomerang ? 1.5f : 2.0f, [this] { fire(); });
}

void WeaponDemonstration::fire() {
    constexpr Vec2 kRecoil{0, -3};
    cannon_->run(sequence(moveBy(0.05f, kRecoil), moveBy(0.2f, -kRecoil)));
    // Taking the list out of the member first leaves it empty for the coming volley.
    for (const auto& bullet : std::exchange(demoBullets_, {})) bullet->getBullet()->removeFromParent();
    after(kLaunchSeconds,
          [this] { describedWeapon_ == WeaponCode::Thunderbolt ? launchLightning() : launchBullets(); });
    if (describedWeapon_ != WeaponCode::Boomerang) after(kNetSeconds, [this] { openNets(); });
}

void WeaponDemonstration::launchBullets() {
    for (const Shot& shot : volleyOf(describedWeapon_)) {
        demoBullets_.push_back(
            GameBulletNormal::create(kShownLevel, ChallengeBulletType{0}, 1, describedWeapon_));
        const Ref<Sprite> picture =
            demoStage_->addChild(demoBullets_.back()->getBullet(), cannon_->position());
        picture->setRotation(shot.degrees);
        picture->run(moveBy(kFlightSeconds, shot.flight));
    }
}

void WeaponDemonstration::launchLightning() {
    const auto flash = demoStage_->addChild(GameHelper::showFlashAction(), cannon_->position());
    flash->setAnchor({0.5f, 0.1f});
    flash->setScaleY(0);
    // Grows for 0.5 seconds, holds for the remaining 0.25 and then removes itself, since fire
    // clears bullets only.
    flash->run(sequence(scaleTo(kFlightSeconds, 1, 0.7f), delay(kNetSeconds - kFlightSeconds), removeSelf()));
}

void WeaponDemonstration::openNets() {
    // For Thunderbolt the list is empty, as lightning adds no bullets, and nothing happens here.
    for (const auto& bullet : demoBullets_) {
        describedWeapon_ == WeaponCode::Killer ? bullet->KillerDidHitFish() : bullet->didHitFish();
    }
}

}  // namespace lagoon
