// The player's finger in the tutorial, and what the super weapons do there.

#include "battle/bars/GameBottomLayer.h"
#include "battle/bars/GameLeftLayer.h"
#include "battle/fish/GameFishLayer.h"
#include "battle/scene/pieces/BattleEffects.h"
#include "battle/scene/pieces/FinalScoreBoard.h"
#include "battle/sea/GameBackgroundLayer.h"
#include "battle/tutorial/TutorialGameScene.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr std::string_view kFireTimer = "fire";
constexpr float kFireSeconds = 0.25f;
constexpr int kSharkSeconds = 10;
constexpr float kShakePoints = 2;
constexpr int kLeastFinalScore = 100;
constexpr float kFinalScoreSeconds = 1.85f;
constexpr int kFlashDepth = 5;
constexpr int kFinalScoreDepth = 6;

// The bar itself is too thin to hit.
Rect energyZone(const Rect& bar) {
    // A bar of 100 by 10 gets a zone of 120 by 35 about the same centre.
    return Rect::around(bar.center(), {bar.size.width * 1.2f, bar.size.height * 3.5f});
}

int coinsOf(const FishList& fishes) {
    int coins = 0;
    for (const Ref<GameFish>& fish : fishes) coins += fish->coinValue();
    return coins;
}

}  // namespace

bool TutorialGameScene::onTouchBegan(const Touch& touch) {
    touchPoint_ = touch.location;
    touchInEnergyZone_ = energyZone(bottom_->energyBarRect()).contains(touchPoint_);
    if (!touchInEnergyZone_) {
        // The first shot leaves at once, and the timer adds the rest while the finger stays down,
        // each aimed at the latest touchPoint_.
        fireBullet();
        enableFire(true);
    }
    return true;
}

void TutorialGameScene::onTouchEnded(const Touch& touch) {
    touchPoint_ = touch.location;
    enableFire(false);
    // Taking the flag clears it, so one choice fires once. A chosen weapon goes before the energy
    // zone, which opens the menu only while bullets are off.
    if (std::exchange(superWeaponChosen_, false)) {
        fireSuperWeapon();
    } else if (touchInEnergyZone_ && !firingAllowed_ && !bottom_->isSuperWeaponMenuShown()) {
        bottom_->showSuperWeaponMenu();
    }
}

void TutorialGameScene::enableFire(bool on) {
    // Asking for fire while it is not allowed also stops the timer.
    if (on && firingAllowed_) {
        schedule(kFireTimer, kFireSeconds, [this] { fireBullet(); });
    } else {
        unschedule(kFireTimer);
    }
}

void TutorialGameScene::fireBullet() {
    if (firingAllowed_ && !bottom_->fireBulletAtTarget(touchPoint_).empty()) bottom_->updateCoinsBoard();
}

// Super weapons

void TutorialGameScene::fireSuperWeapon() {
    if (bottom_->armedSuperWeapon() == SuperWeaponType::Tide) addChild(tideFlash(), kFlashDepth);
    bottom_->fireSuperWeaponAtTarget(touchPoint_, false);
    // One is the lesson; a second would still be under way when the tutorial ends.
    bottom_->enableEnergybar(false);
}

void TutorialGameScene::bottomLayerSuperWeaponFired(Node& weapon, bool /*trial*/) {
    // The weapon's node carries its type as its tag.
    const SuperWeaponType type{weapon.tag()};
    if (type == SuperWeaponType::Shark) {
        // The shark hunts on instead of striking once, so this branch returns early, and the
        // lesson ends in leftLayerBoardUpdated() when the 10 seconds on the board have run out.
        // The score starts from the shark's own value.
        shark_ = weapon.self<GameFish>();
        sharkScore_ = shark_->coinValue();
        left_->addBoardWithNumber(kSharkSeconds, PropType::Shark, false);
        return left_->enableBoard(PropType::Shark);
    }

    showFinalScore(coinsOf(catchFish([&](const GameFish& fish) {
        // The tide takes every live fish; other weapons take those that their net touches.
        return type == SuperWeaponType::Tide || GameHelper::hitCheckWithNetAndFish(weapon, fish);
    })));
    shakeAnimation();
    finishSuperTuorial();
}

FishList TutorialGameScene::catchFish(const std::function<bool(const GameFish&)>& isHit) {
    FishList caught;
    if (!fishLayer_) return caught;
    // The hits are gathered before the first capture, so captureFish() cannot disturb the list
    // being walked.
    std::ranges::copy_if(fishLayer_->liveFish(), std::back_inserter(caught),
                         [&](const Ref<GameFish>& fish) { return isHit(*fish); });
    for (const Ref<GameFish>& fish : caught) fishLayer_->captureFish(fish);
    return caught;
}

void TutorialGameScene::feedShark() {
    const FishList eaten = catchFish(
        [this](const GameFish& fish) { return GameHelper::hitCheckWithSharkAndFish(*shark_, fish); });
    for (const Ref<GameFish>& fish : eaten) addChild(colourBurst(), fish->bodyPosition(), kFishDepth);
    sharkScore_ += coinsOf(eaten);
}

void TutorialGameScene::leftLayerBoardUpdated(PropType type, int left, bool /*isCard*/) {
    // sharkIsOver() empties shark_, so a further update at zero cannot end the lesson twice.
    if (type != PropType::Shark || left > 0 || !shark_) return;
    showFinalScore(sharkScore_);
    sharkIsOver();
}

void TutorialGameScene::sharkIsOver() {
    bottom_->bigSharkTimeIsUp();
    shark_.reset();
    finishSuperTuorial();
}

// The player gets a moment to see what the weapon has done.
void TutorialGameScene::finishSuperTuorial() {
    // If the step has moved on by then, finishStep() ignores the call.
    after(2, [this] { finishStep(TutorialStep::UseSuperWeapon); });
}

void TutorialGameScene::shakeAnimation() {
    // The shoal may have ended before the weapon strikes.
    if (fishLayer_) lagoon::shakeAnimation(*fishLayer_, false, kShakePoints);
    lagoon::shakeAnimation(*background_, true, kShakePoints);
}

void TutorialGameScene::showFinalScore(int score) {
    // A score of 99 shows nothing and 100 does; a board already up is kept.
    if (score < kLeastFinalScore || finalScore_) return;
    finalScore_ = addChild(make<FinalScoreBoard>(score), kFinalScoreDepth);
    after(kFinalScoreSeconds, [this] { hideFinalScore(); });
}

void TutorialGameScene::hideFinalScore() {
    if (finalScore_) std::exchange(finalScore_, nullptr)->removeFromParent();
}

}  // namespace lagoon
