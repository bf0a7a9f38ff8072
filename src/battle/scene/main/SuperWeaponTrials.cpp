/*
 * Runs the guided use of a super weapon. refExperienceSuperWeapon picks the first trial that is
 * due, and a tap on one spotlight brings up the next until the shot is fired;
 * experienceSuperWeaponIsOver then records the trial and leads on to the following weapon if that
 * is due. trialSuperWeapon_ carries the weapon through these callbacks and also marks that a trial
 * is running. An unlock card enters the same path at the menu step.
 */
#include "battle/bars/GameBottomLayer.h"
#include "battle/fish/GameFishLayer.h"
#include "battle/scene/MainGameScene.h"
#include "battle/scene/SceneLayout.h"
#include "battle/scene/SuperWeaponFacts.h"
#include "battle/scene/pieces/BattleEffects.h"
#include "data/DataManager.h"

// A trial leads the player by the finger: to the energy bar, to the weapon in its menu, and to the sea. It
// counts as done once the shot is fired, so one that a restart cut short comes again.

namespace lagoon {
namespace {

constexpr float kBlueSharkSeconds = 5;
constexpr float kMenuDelaySeconds = 0.25f;
constexpr float kEnergyBarDelaySeconds = 0.5f;
constexpr float kNextTrialSeconds = 1.5f;
constexpr std::string_view kMenuTimer = "trialMenu";

// The range test comes first and shields factsOf: experienceSuperWeaponIsOver passes in the number
// after the weapon just used, which after the last one is no weapon.
bool isTrialDue(SuperWeaponType type) {
    return isSuperWeapon(type) && GameHelper::canUnlockContent(factsOf(type).content) &&
           !DataManager::sharedManager().getExperienceSuperWeapon(type);
}

/// The tide and the shark find their own prey.
bool needsTarget(SuperWeaponType type) {
    return type == SuperWeaponType::Torpedo || type == SuperWeaponType::BigNet;
}

}  // namespace

void MainGameScene::refExperienceSuperWeapon() {
    const auto due = std::ranges::find_if(kSuperWeapons, isTrialDue);
    if (due != kSuperWeapons.end()) experienceChlickSuperWeaponWithIndex(*due);
}

void MainGameScene::gameRightLayerDidEndGetUnlockCard() {
    const SuperWeaponType type = superWeaponOfLevel(DataManager::sharedManager().getUserLevel());
    // A level that brings no weapon has nothing to try, so the level-up chain goes on at once.
    if (!isSuperWeapon(type)) return continueLevelUps();
    boardBusy_ = true;
    trialSuperWeapon_ = type;
    bottomLayer_->setTrial(true);
    experienceSuperWeaponWithIndex(type);
}

void MainGameScene::experienceChlickSuperWeaponWithIndex(SuperWeaponType type) {
    // One at a time: the end of a trial leads on to the next that is due.
    if (isSuperWeapon(trialSuperWeapon_)) return;
    trialSuperWeapon_ = type;
    boardBusy_ = true;
    bottomLayer_->setTrial(true);
    if (needsTarget(type)) showBlueShark();
    // Torpedo and BigNet give the shark 5 seconds before the first spotlight; the other weapons
    // wait 0.
    after(needsTarget(type) ? kBlueSharkSeconds : 0, [this] { pointAtEnergyBar(); });
}

void MainGameScene::showBlueShark() {
    fishLayer_->addOneBlueShark();
    enableCannonControls(false);
}

void MainGameScene::pointAtEnergyBar() {
    boardBusy_ = true;
    const int energy = GameBottomLayer::consumeEnergyPointsByType(trialSuperWeapon_);
    bottomLayer_->updateTutorialEnergyBarWithActions(static_cast<float>(energy), true);
    const auto next = [this] {
        // A spotlight stays until it is removed, so the tap has to take this one away before the
        // next is added.
        removeChildByTag(SceneTag::kEnergySpotlight);
        experienceSuperWeaponWithIndex(trialSuperWeapon_);
    };
    addChild(spotlight(offsetFrom(ReferencePointType::BottomCenter, {250, 20}), next), SceneDepth::kFront,
             SceneTag::kEnergySpotlight);
}

void MainGameScene::experienceSuperWeaponWithIndex(SuperWeaponType type) {
    if (!bottomLayer_->isSuperWeaponMenuShown()) {
        scheduleOnce(kMenuTimer, kMenuDelaySeconds,
                     [this, type] { bottomLayer_->showSuperWeaponMenu(type); });
    }
    bottomLayer_->chickSuperWeapon(type);
    addChild(spotlight(bottomLayer_->superWeaponItemPosition(type), [this] { chickSuperWeaponIndex(); }),
             SceneDepth::kWeaponSpotlight, SceneTag::kSuperWeaponSpotlight);
}

void MainGameScene::chickSuperWeaponIndex() {
    // The tap may come within the 0.25 seconds before the menu opens; without this the menu would
    // still open after the shot.
    unschedule(kMenuTimer);
    removeChildByTag(SceneTag::kSuperWeaponSpotlight);
    // The click has to come first, because fireSuperWeapon names no weapon and relies on the
    // choice just made.
    bottomLayer_->superWeaponClickWithIndex(trialSuperWeapon_);
    bottomLayer_->fireSuperWeapon();
}

void MainGameScene::experienceSuperWeaponIsOver(SuperWeaponType type) {
    if (!isSuperWeapon(type)) return;
    // Cleared before the timers run: leaveTrialMode does nothing while a trial is marked, and
    // experienceChlickSuperWeaponWithIndex would refuse to start the next.
    trialSuperWeapon_ = SuperWeaponType::None;
    DataManager::sharedManager().setExperienceSuperWeapon(type);
    after(kEnergyBarDelaySeconds, [this] { leaveTrialMode(); });

    const auto next = static_cast<SuperWeaponType>(static_cast<int>(type) + 1);
    if (type == SuperWeaponType::Shark) continueLevelUps();
    if (isTrialDue(next))
        after(kNextTrialSeconds, [this, next] { experienceChlickSuperWeaponWithIndex(next); });
}

void MainGameScene::teachisOver() {
    // Undoes showBlueShark, which switched the cannon controls off. The call to leaveTrialMode
    // below takes effect only if trialSuperWeapon_ has been cleared by then.
    fishLayer_->blueSharkIsOver();
    enableCannonControls(true);
    DataManager::sharedManager().userDefault.setValueForKey("tutorial_reinforce_torpedo_tip", true);
    leaveTrialMode();
    continueLevelUps();
}

// The last trial's shot may land after the next trial has begun.
void MainGameScene::leaveTrialMode() {
    if (isSuperWeapon(trialSuperWeapon_)) return;
    bottomLayer_->setTrial(false);
    bottomLayer_->updateEnergyBarWithActions(true);
}

void MainGameScene::enableCannonControls(bool enabled) {
    bottomLayer_->enableCannon(enabled);
    bottomLayer_->enableCannonButton(enabled);
    bottomLayer_->enableCannonLevelButton(enabled);
}

}  // namespace lagoon
