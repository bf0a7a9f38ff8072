// The tutorial's fish: the two that the script sends, and the shoal.

#include "battle/bars/GameBottomLayer.h"
#include "battle/bars/GameLeftLayer.h"
#include "battle/fish/GameFishLayer.h"
#include "battle/scene/DropCoinsLayer.h"
#include "battle/tutorial/TutorialGameData.h"
#include "battle/tutorial/TutorialGameScene.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr ShoalType kTutorialShoal = 8;
constexpr float kShoalSeconds = 39;
constexpr float kShoalFadeSeconds = 1;
constexpr float kSwimSeconds = 5;
constexpr int kCoinDepth = 2;

}  // namespace

void TutorialGameScene::addFishLayer() {
    fishLayer_ = addChild(GameFishLayer::create(), kFishDepth);
    fishLayer_->setDelegate(this);
    shoalEnding_ = false;
}

void TutorialGameScene::removeFishLayer() {
    if (fishLayer_) std::exchange(fishLayer_, nullptr)->removeFromParent();
}

void TutorialGameScene::update(float seconds) {
    // Only the fish layer's own step lets a shoal's fish be hit.
    if (step_ == TutorialStep::UseSuperWeapon && fishLayer_ && !shoalEnding_) fishLayer_->fishUpdate(seconds);
    if (shark_) {
        feedShark();
        left_->updateBoard(seconds);
    } else {
        catchScriptedFish();
    }
}

// The fish swims in from the right, and waits to be shot.
void TutorialGameScene::runFishWithType(FishType kind) {
    const Rect screen = Director::shared().visibleRect();
    const Vec2 restingPlace = screen.at(0.4f, 0.5f);
    auto fish = GameFish::createWithFishType(kind);
    fish->setDelegate(this);
    fishLayer_->addChild(fish->getFishSprite(), screen.at(1, 0.5f))
        ->run(sequence(moveTo(kSwimSeconds, restingPlace), call([this, restingPlace] {
                           if (step_ == TutorialStep::ShootFish) pointAt(restingPlace);
                       })));
    scriptedFish_.push_back(std::move(fish));
}

void TutorialGameScene::catchScriptedFish() {
    if (scriptedFish_.empty() || !firingAllowed_) return;
    if (step_ == TutorialStep::RaiseCannon && cannonLevel_ != kLevelToReach) {
        // Nets open, but nothing is asked: a fish once marked as caught could never be hit again.
        return bottom_->getBulletLayer()->checkbBulletsFishHit(scriptedFish_);
    }

    // Here a touch is as good as a catch.
    const CaptureResult& result = bottom_->checkFishCapture(scriptedFish_);
    if (result.capturedFish.empty() && result.hitFish.empty()) return;
    scriptedFish_.back()->runCaptureAction();
    scriptedFish_.pop_back();
    finishStep(step_);
}

void TutorialGameScene::runShoal() {
    fishLayer_->addFishShoal(kTutorialShoal, true);
    after(kShoalSeconds, [this] { endShoalWithCompletion(); });
}

void TutorialGameScene::endShoalWithCompletion(FollowUp then) {
    if (!fishLayer_ || std::exchange(shoalEnding_, true)) {
        if (then) then();
        return;
    }
    GameHelper::fadeNode(fishLayer_.get(), 0, kShoalFadeSeconds, true, false);
    after(kShoalFadeSeconds, [this, then = std::move(then)] {
        removeFishLayer();
        if (then) then();
    });
}

// Paying

void TutorialGameScene::gameFishCaptureActionDidEnd(GameFish& fish) {
    GameHelper::playCaptureSound(fish.getFishLevel());
    GameFishLayer::showScore(fish.coinValue(), 0, 1, fish.bodyPosition(), *this);
    gameFishLayerFishDidCaptured(fish);
}

void TutorialGameScene::gameFishLayerFishDidCaptured(GameFish& fish) {
    const Vec2 purse = Director::shared().visibleRect().at(0.25f, -0.15f);
    addChild(DropCoinsLayer::createDropCoins(fish.coinValue(), fish.bodyPosition(), purse, true), kCoinDepth);
    fish.getFishSprite()->removeFromParent();
    TutorialGameData::sharedTutorialGameData().addCoins(fish.coinValue());
    bottom_->updateCoinsBoard();
}

}  // namespace lagoon
