#include "battle/bars/GameBottomLayer.h"
#include "battle/bars/GameLeftLayer.h"
#include "battle/fish/GameFishLayer.h"
#include "battle/scene/CatchRules.h"
#include "battle/scene/MainGameScene.h"
#include "battle/scene/pieces/BattleEffects.h"
#include "battle/sea/GameBackgroundLayer.h"
#include "data/DataManager.h"
#include "economy/offers/SpecialOffer.h"
#include "features/missions/MissionController.h"
#include "foundation/popups/GameSubLayerManager.h"
#include "net/CoinInfoUploader.h"
#include "net/HttpManager.h"

namespace lagoon {
namespace {

constexpr float kOrderValidationSeconds = 10;
constexpr int kDebugOfferSeconds = 60;
constexpr int kHastyDebugOfferSeconds = 3;

}  // namespace

void MainGameScene::step(float seconds) {
    if (mapChanging_) return;
    countPlayTime(seconds);
    validateLastOrderOnce(seconds);

    // The trials of the torpedo and the net are aimed at a lone shark, so nothing else may spawn.
    const bool sweepsTheSea =
        trialSuperWeapon_ == SuperWeaponType::Tide || trialSuperWeapon_ == SuperWeaponType::Shark;
    if (!bottomLayer_->isTrial() || sweepsTheSea) fishLayer_->fishUpdate(seconds);

    runCapturePass();
    collisionDetect();
    leftLayer_->updateBoard(seconds);
    lowCoinRelief(seconds);
    if (autoFire_ && !isDimmed() && !sharkNode_) fireAtNearestFish();
}

void MainGameScene::countPlayTime(float seconds) {
    playSecond_ += seconds;
    if (playSecond_ < 1) return;
    playSecond_ = 0;

    DataManager& data = DataManager::sharedManager();
    updateSpree();
    data.addTime(1);
    countDebugOfferTime();
    if (data.userDefault.getBoolValueForKey("first_charge_by_money"))
        SpecialOffer::setChargeTime(Clock::now());
}

void MainGameScene::countDebugOfferTime() {
    const DataManager& data = DataManager::sharedManager();
    if (!SpecialOffer::s_bDebugSpecialOfferFlagOK || !data.isFinishedTutorial()) return;
    const bool hasty = data.userDefault.getIntValueForKey("debug_special_offer_game_time") > 0;
    if (++debugOfferSeconds_ != (hasty ? kHastyDebugOfferSeconds : kDebugOfferSeconds)) return;
    SpecialOffer::s_bDebugSpecialOfferTimingOK = true;
    specialOffer_->checkOfferStatus();
}

// Once in the life of the process, however many battles it sees.
void MainGameScene::validateLastOrderOnce(float seconds) {
    static float countdown = kOrderValidationSeconds;
    if (countdown <= 0) return;
    countdown -= seconds;
    if (countdown <= 0) HttpManager::sharedManager().validateLastOrder();
}

void MainGameScene::runCapturePass() {
    const CaptureResult& result = bottomLayer_->checkFishCapture(fishLayer_->liveFish());
    if (!result.flashFish.empty()) {
        std::vector<Vec2> points;
        for (const Ref<GameFish>& fish : result.flashFish) points.push_back(fish->bodyPosition());
        showChainLightning(*fishLayer_, points, bottomLayer_->getGameCannon()->getLevel());
    }
    fishLayer_->defendFishWithArray(result.hitFish);
    if (!result.capturedFish.empty()) bookBulletCatches(result.capturedFish);
}

void MainGameScene::lowCoinRelief(float seconds) {
    DataManager& data = DataManager::sharedManager();
    const long balance = data.getUserCoins();
    if (balance > 0) bottomLayer_->showNoCoinsMessage(false);
    if (balance >= kReliefBalance) {
        bottomLayer_->showCoinsBoardBlink(false);
        lowCoinTimer_ = 0;
        return;
    }
    lowCoinTimer_ += seconds;
    if (lowCoinTimer_ < kReliefSeconds) return;
    lowCoinTimer_ = 0;
    const int coins = reliefCoins(static_cast<int>(balance));
    data.offsetUserCoins(coins);
    bottomLayer_->updateCoinsBoard();
    CoinInfoUploader::getInstance().appendCoinInfo(CoinInfoUploader::CoinInfoType::LowCoinRelief, coins);
}

void MainGameScene::fireAtNearestFish() {
    if (!bottomLayer_->canFire()) return;
    const Vec2 cannon = bottomLayer_->getCannonPosition();
    const float range = Director::shared().visibleSize().height;
    float nearest = range;
    for (const Ref<GameFish>& fish : fishLayer_->liveFish()) {
        if (fish->defenseRemaining() > 0) continue;
        const Vec2 position = fish->bodyPosition();
        if (const float distance = position.distanceTo(cannon); distance < nearest) {
            nearest = distance;
            fireTarget_ = position;
        }
    }
    if (nearest < range) fireBulletsAtTarget(Trigger::Direct);
}

bool MainGameScene::isDimmed() { return !GameSubLayerManager::sharedManager().empty(); }

void MainGameScene::pauseGame() {
    if (std::exchange(paused_, true)) return;
    stopFireBullets();
    fishLayer_->pause();
    bottomLayer_->pauseBottom();
    backgroundLayer_->setPaused(true);
    MissionController::sharedController().pause();
    pause();
}

void MainGameScene::resumeGame() {
    if (!std::exchange(paused_, false)) return;
    resume();
    fishLayer_->resume();
    bottomLayer_->resumeBottom();
    backgroundLayer_->setPaused(false);
    MissionController::sharedController().resume();
    resumeLoadedProp();
}

void MainGameScene::resumeUnlessBoardOpen() {
    if (!isBoardOpen()) resumeGame();
}

}  // namespace lagoon
