#include "battle/bars/GameBottomLayer.h"
#include "battle/bars/GameLeftLayer.h"
#include "battle/cannon/GameFingurSword.h"
#include "battle/scene/MainGameScene.h"
#include "battle/scene/SceneLayout.h"
#include "battle/scene/pieces/BattleEffects.h"
#include "data/DataManager.h"
#include "economy/props/PropController.h"

namespace lagoon {
namespace {

constexpr std::string_view kFireTimer = "fire";
constexpr int kLowBalance = 100;

/// The energy bar is thin, so a tap anywhere near it counts.
Rect energyTapZone(const Rect& bar) {
    return Rect::around(bar.center(), {bar.size.width * 1.2f, bar.size.height * 3.5f});
}

}  // namespace

bool MainGameScene::onTouchBegan(const Touch& touch) {
    if (seaTouchBlocked_) return false;
    touchInBottomZone_ = energyTapZone(bottomLayer_->energyBarRect()).contains(touch.location);
    if (!touchInBottomZone_ && bottomLayer_->isSuperWeaponMenuShown()) {
        bottomLayer_->hideSuperWeaponMenu();
        return false;
    }
    if (fingerSword_) {
        fingerSword_->addPoitsToLineList(touch, true);
    } else if (!isOnBar(touch.location) && !superWeaponArmed_) {
        fireTarget_ = touch.location;
        firing_ = true;
        schedule(kFireTimer, 0, [this] { fireBulletsAtTarget(Trigger::Held); });
        fireBulletsAtTarget(Trigger::Direct);
        if (passLesson(Lesson::Fire)) teachShown_ = false;
    }
    return true;
}

void MainGameScene::onTouchMoved(const Touch& touch) {
    if (fingerSword_) {
        fingerSword_->addPoitsToLineList(touch, false);
        if (fingerSword_->isLengthLegal())
            addChild(burstOf("swordMove.plist"), touch.location, SceneDepth::kOverBars);
    }
    if (firing_) fireTarget_ = touch.location;
}

void MainGameScene::onTouchEnded(const Touch& touch) {
    stopFireBullets();
    const bool onEnergyBar = std::exchange(touchInBottomZone_, false);
    if (fingerSword_) {
        fingerSword_->clearPointList();
    } else if (onEnergyBar) {
        toggleSuperWeaponMenu();
    } else if (!isOnBar(touch.location) && bottomLayer_->isSuperWeaponReady() && !paused_) {
        bottomLayer_->fireSuperWeaponAtTarget(touch.location, true);
        superWeaponArmed_ = false;
    }
}

// The upper half of the bar's picture is clear but for the cannon, and counts as sea.
bool MainGameScene::isOnBar(Vec2 point) const {
    return GameHelper::pointIsInRect(bottomLayer_->barRect(), point, 1, 0.5f);
}

void MainGameScene::toggleSuperWeaponMenu() {
    if (bottomLayer_->isSuperWeaponMenuShown()) return bottomLayer_->hideSuperWeaponMenu();
    if (hasPassed(Lesson::Finish) && passLesson(Lesson::OpenEnergyMenu))
        showTutorialWithType(Lesson::OpenEnergyMenu);
    if (!bottomLayer_->isTrial()) bottomLayer_->showSuperWeaponMenu();
}

void MainGameScene::SuperWeaponDidClickWithIndex(SuperWeaponType /*type*/) {
    superWeaponArmed_ = true;
    seaTouchBlocked_ = false;
    DataManager::sharedManager().freeSuperWeapon = false;
    if (passLesson(Lesson::ChooseSuperWeapon)) showTutorialWithType(Lesson::ChooseSuperWeapon);
}

void MainGameScene::fireBulletsAtTarget(Trigger trigger) {
    // With the loop standing still, a bullet would be paid for and never tried on a fish.
    if (paused_ || mapChanging_ || fingerSword_ || !bottomLayer_->canFire()) return;
    const Shot shot = bottomLayer_->fireBulletAtTarget(fireTarget_);
    if (!shot.empty()) {
        spendPropShot(static_cast<int>(shot.size()));
        warnOfLowBalance(trigger);
    } else if (trigger == Trigger::Direct) {
        offerCoinsIfShort();
    }
}

void MainGameScene::stopFireBullets() {
    if (std::exchange(firing_, false)) unschedule(kFireTimer);
}

void MainGameScene::spendPropShot(int bullets) {
    const std::optional<PropType> prop = bottomLayer_->cannonPropType();
    if (!prop) return;
    // The controller counts first: the board's last shot may bring up a level-up, whose end reloads the
    // props.
    const int left = PropController::sharedController().decreasePropCount(*prop);
    leftLayer_->updateNumberWithType(*prop, bullets);
    // A spent prop whose board is still up would feed the cannon for nothing.
    if (left == 0) leftLayer_->removeNumberBoardWthType(*prop);
}

void MainGameScene::warnOfLowBalance(Trigger trigger) {
    const long balance = DataManager::sharedManager().getUserCoins();
    bottomLayer_->showCoinsBoardBlink(balance <= kLowBalance);
    if (balance > 0) return;
    stopFireBullets();
    if (trigger == Trigger::Direct) GameHelper::playLowCoinSound();
    bottomLayer_->showNoCoinsMessage(true);
}

}  // namespace lagoon
