/*
 * Turns an energy value into the width of a bar, a light picture and short effects. `setEnergy`
 * drives it all: it compares the full quarters before and after the change, and only a rise with
 * animation announces weapons.
 */
#include "battle/bars/bottom/EnergyGauge.h"

#include "battle/bars/bottom/SuperWeaponTable.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {
constexpr float kFullEnergy = 100;
constexpr float kEffectSeconds = 2;
}  // namespace

EnergyGauge::EnergyGauge(Size barSize) {
    setContentSize(barSize);
    fill_ = addChild(Sprite::create("energyBar.png"), at(0.657f, 0.18f));
    fill_->setAnchor(anchor::kLeft);
    fill_->setScaleX(0);
    light_ = addChild(Sprite::create("energer_light1.png"), at(0.74f, 0.18f));
    flare_ = addChild(Sprite::create("flare1.png"), at(0.65f, 0.19f));
    flare_->setAnchor(anchor::kLeft);
    flare_->setVisible(false);
}

int EnergyGauge::level() const { return static_cast<int>(energy_ / kEnergyPerQuarter); }

// The fill is anchored at its left middle, so half its height is taken off to reach the corner.
// The unscaled size is used, so the result does not depend on the energy.
Rect EnergyGauge::fullRect() const { return {fill_->position() - fill_->at(0, 0.5f), fill_->contentSize()}; }

void EnergyGauge::setEnergy(float energy, bool animated, bool flare) {
    const int levelBefore = level();
    energy_ = std::clamp(energy, 0.0f, kFullEnergy);

    const float share = energy_ / kFullEnergy;
    fill_->stopAllActions();
    if (animated) {
        // The share is also the duration: 60 energy gives a scale of 0.6, reached in 0.6 seconds.
        fill_->run(scaleTo(share, share, 1));
    } else {
        fill_->setScaleX(share);
    }
    if (flare) playFlare();

    if (level() == levelBefore) return;
    light_->setPicture(formatText("energer_light%d.png", level() + 1));
    // A jump from one full quarter to three announces 2 and 3; a fall announces nothing.
    for (int reached = levelBefore + 1; animated && reached <= level(); ++reached) announceLevel(reached);
}

void EnergyGauge::playFlare() {
    // While the flare is visible its animation is already running, and a second must not be put on
    // top.
    if (!flare_->isVisible()) flare_->run(GameHelper::frameAction("flare", 3, 0.1f, 0));
    flare_->setVisible(true);
    scheduleOnce("flare", kEffectSeconds, [this] {
        flare_->stopAllActions();
        flare_->setVisible(false);
    });
}

void EnergyGauge::announceLevel(int level) {
    const SuperWeaponInfo& weapon = superWeaponInfo(SuperWeaponType{level});
    auto puff = addChild(Sprite::create("gas_guide_1.png"), at(weapon.puffX, 0.9f));
    puff->addChild(Sprite::create(weapon.smallPicture), puff->at(0.49f, 0.6f));
    puff->run(GameHelper::frameAction("gas_guide_", 9, 0.1f, 0));
    puff->run(sequence(delay(kEffectSeconds), removeSelf()));
    GameHelper::playCannonSound(CannonSoundType::SuperWeaponReady);
}

}  // namespace lagoon
