/*
 * Stacks the cannon's pictures on one pivot and decides which of them is seen. The weapon and both
 * barrel fans are built once and share one spot, so a change of look only switches visibility. Two
 * fields, the chosen fan and the overall switch, hold that state, and whoever changes either must
 * call updateVisibility. The flash is outside this rule and shows and hides itself.
 */
#include "battle/cannon/CannonTurret.h"

#include "battle/cannon/Aim.h"
#include "battle/cannon/Bursts.h"
#include "battle/cannon/CannonRules.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr std::string_view kBasicPicture = "cannon_new_1.png";
constexpr Vec2 kWeaponOffset{0, -5};
constexpr float kRecoilDistance = 3;
constexpr int kRecoilTag = 1;

}  // namespace

CannonTurret::CannonTurret() {
    body_ = Sprite::create(kBasicPicture);
    // The size has to come first, since the anchor below divides by the height. With a body 100
    // high the anchor is 0.5 - 5 / 100 = 0.45, which is the point 5 below the centre where the
    // weapon hangs.
    setContentSize(body_->contentSize());
    // Weapons hang below the centre, and the turret must turn about their hub.
    setAnchor({0.5f, 0.5f + kWeaponOffset.y / height()});
    addChild(body_, center() + kWeaponOffset);
    twoBarrels_ = addBarrelFan(ChallengeCannonCopy::One);
    threeBarrels_ = addBarrelFan(ChallengeCannonCopy::Two);

    light_ = addChild(Sprite::create("light1.png"), center());
    light_->setVisible(false);

    levelLabel_ = body_->addChild(GameHelper::createAtlasLabel("", "cannon_number.png", 17, 22, '0'));
    levelLabel_->setAnchor(anchor::kCenter);
    updateVisibility();
}

Ref<Node> CannonTurret::addBarrelFan(ChallengeCannonCopy copies) {
    auto fan = addChild(make<Node>(), center() + kWeaponOffset);
    // The bound is inclusive, so a fan has one barrel more than the value of `copies`.
    for (int barrel = 0; barrel <= static_cast<int>(copies); ++barrel) {
        fan->addChild(Sprite::create(kBasicPicture))
            ->setRotation(
                static_cast<float>(cannon_rules::barrelDegrees(copies, ChallengeCannonTag{barrel})));
    }
    return fan;
}

void CannonTurret::showWeapon(std::string_view picture, WeaponCode weapon, int level) {
    body_->setPicture(picture);
    body_->setAnchor(GameHelper::getCannonAnchor(weapon));
    body_->setPosition(center() + kWeaponOffset);
    levelLabel_->setText(std::to_string(level));
    // Measured from the new picture's centre, so the picture must be set before this.
    levelLabel_->setPosition(body_->center() + GameHelper::getNumOffset(weapon));
    levelLabel_->setVisible(true);
}

void CannonTurret::showBareCannon() {
    showWeapon(kBasicPicture, WeaponCode::Basic, weaponCostFactor(WeaponCode::Basic));
    // Has to follow showWeapon, which turns the number on.
    levelLabel_->setVisible(false);
}

void CannonTurret::showBarrels(ChallengeCannonCopy copies) {
    barrels_ = copies;
    updateVisibility();
}

void CannonTurret::setPartsVisible(bool visible) {
    partsVisible_ = visible;
    updateVisibility();
}

void CannonTurret::updateVisibility() {
    body_->setVisible(partsVisible_ && barrels_ == ChallengeCannonCopy::None);
    twoBarrels_->setVisible(partsVisible_ && barrels_ == ChallengeCannonCopy::One);
    threeBarrels_->setVisible(partsVisible_ && barrels_ == ChallengeCannonCopy::Two);
}

void CannonTurret::flash() {
    // A hide left over from an earlier flash would cut this one short.
    light_->stopAllActions();
    light_->setVisible(true);
    light_->run(sequence(GameHelper::frameAction("light", 10, 0.04f, 1), hide()));
}

void CannonTurret::sparkle() { addChild(createBurstAcross(*this, "color_dot.plist", 0.7f), center()); }

// Both moves are reckoned from `rest` and not from the present position, so a shot fired during
// the last kick does not make the turret drift.
void CannonTurret::recoil(Vec2 rest) {
    stopAction(kRecoilTag);
    run(sequence(moveTo(0.05f, rest - aim::heading(rotation()) * kRecoilDistance), moveTo(0.2f, rest)),
        kRecoilTag);
}

}  // namespace lagoon
