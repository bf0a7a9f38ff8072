/*
 * Runs the battle frame by frame and can halt and restart it. Each step counts play time, moves
 * the sea on, settles the catches, tops up a player short of coins, asks whether the special offer
 * is due and fires for the player if that is switched on. Some counters belong to the process and
 * carry over from one battle to the next, while the relief timer belongs to the scene. The stop
 * and the restart hang on one flag, paused_, so they do not nest.
 */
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
constexpr float kOfferCheckSeconds = 10;
/// Past its first two showings, the offer waits for a frame with a catch in it.
constexpr int kAppearancesBeforeWaitingForACatch = 2;

// These count for the process, whichever battle is on screen.
float playSecond = 0;
int debugOfferSeconds = 0;
float sinceOfferCheck = 0;

}  // namespace

void MainGameScene::step(float seconds) {
    // Set by changeBackgroundDidOpen and cleared by settleOnMap. In between the whole frame is
    // skipped, so play time, the relief timer and the offer check stand still too.
    if (mapChanging_) return;
    countPlayTime(seconds);
    validateLastOrderOnce(seconds);

    // The trials of the torpedo and the net are aimed at a lone shark, so nothing else may spawn.
    const bool sweepsTheSea =
        trialSuperWeapon_ == SuperWeaponType::Tide || trialSuperWeapon_ == SuperWeaponType::Shark;
    if (!bottomLayer_->isTrial() || sweepsTheSea) fishLayer_->fishUpdate(seconds);

    // Kept for checkSpecialOffer further down, which may want a catch made in this very frame.
    const bool caughtAny = runCapturePass();
    collisionDetect();
    leftLayer_->updateBoard(seconds);
    lowCoinRelief(seconds);
    if (DataManager::sharedManager().userDefault.getBoolValueForKey("first_charge_by_money"))
        SpecialOffer::setChargeTime(Clock::now());
    checkSpecialOffer(seconds, caughtAny);
    if (autoFire_ && !isDimmed() && !sharkNode_) fireAtNearestFish();
}

void MainGameScene::countPlayTime(float seconds) {
    playSecond += seconds;
    if (playSecond < 1) return;
    // The fraction over a second is dropped: frames of 0.4 s reach 1.2, count one second and start
    // again from 0. A single long frame also counts as one second.
    playSecond = 0;

    updateSpree();
    DataManager::sharedManager().addTime(1);
    countDebugOfferTime();
}

void MainGameScene::countDebugOfferTime() {
    const DataManager& data = DataManager::sharedManager();
    if (!SpecialOffer::s_bDebugSpecialOfferFlagOK || !data.isFinishedTutorial()) return;
    const bool hasty = data.userDefault.getIntValueForKey("debug_special_offer_game_time") > 0;
    // The test for equality makes this pass on the one second that reaches the limit. The count
    // goes on rising afterwards, so a "less than" here would repeat the check every second.
    if (++debugOfferSeconds != (hasty ? kHastyDebugOfferSeconds : kDebugOfferSeconds)) return;
    SpecialOffer::s_bDebugSpecialOfferTimingOK = true;
    specialOffer_->checkOfferStatus();
}

// Once in the life of the process, however many battles it sees.
void MainGameScene::validateLastOrderOnce(float seconds) {
    // Static, so a new battle goes on from where the last one left the countdown. Once it has run
    // out, the early return below keeps the request from being sent again.
    static float countdown = kOrderValidationSeconds;
    if (countdown <= 0) return;
    countdown -= seconds;
    if (countdown <= 0) HttpManager::sharedManager().validateLastOrder();
}

// The button and the panel of the offer come with its notice; this only asks whether it is due.
void MainGameScene::checkSpecialOffer(float seconds, bool caughtAny) {
    sinceOfferCheck += seconds;
    if (sinceOfferCheck < kOfferCheckSeconds) return;
    // Subtracting keeps the remainder, unlike the play time above: 10.3 leaves 0.3 towards the
    // next check.
    sinceOfferCheck -= kOfferCheckSeconds;
    if (!specialOffer_->checkTimeForAppear()) return;
    const bool waitsForACatch = SpecialOffer::getAppearTimes() == kAppearancesBeforeWaitingForACatch;
    // When the offer has to wait, the catch must fall in the same frame as this check. Otherwise
    // the next chance comes with the next check, about ten seconds later. A charged player does
    // not wait.
    if (SpecialOffer::checkIsCharged() || !waitsForACatch || caughtAny) onSpecialOfferAppear();
}

// Returns true only if a fish was captured; hits and lightning alone give false. The lightning
// takes its points from the fish before hits and catches are applied to them.
bool MainGameScene::runCapturePass() {
    const CaptureResult& result = bottomLayer_->checkFishCapture(fishLayer_->liveFish());
    if (!result.flashFish.empty()) {
        std::vector<Vec2> points;
        for (const Ref<GameFish>& fish : result.flashFish) points.push_back(fish->bodyPosition());
        showChainLightning(*fishLayer_, points, bottomLayer_->getGameCannon()->getLevel());
    }
    fishLayer_->defendFishWithArray(result.hitFish);
    if (result.capturedFish.empty()) return false;
    bookBulletCatches(result.capturedFish);
    return true;
}

// The timer measures one unbroken spell below kReliefBalance, since reaching that balance sets it
// back to 0. The no-coins message goes as soon as there is a coin, but the blinking lasts until
// the relief balance is reached. After a payment the timer starts afresh, so a player who stays
// short is paid again after another kReliefSeconds.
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
    // Starting from the range itself makes one variable serve as both limit and "found" mark. With
    // a height of 640, a fish at 700 is passed over, one at 300 becomes the target and a later one
    // at 200 replaces it. If nearest is still 640 at the end, no shot is fired and fireTarget_ is
    // unchanged.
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
    // Takes the held-fire timer down for good: after the pause, holding the same finger fires
    // nothing until a new touch begins.
    stopFireBullets();
    fishLayer_->pause();
    bottomLayer_->pauseBottom();
    backgroundLayer_->setPaused(true);
    MissionController::sharedController().pause();
    pause();
}

// One call undoes any number of pauseGame calls, so code that closes one of several boards should
// use resumeUnlessBoardOpen instead.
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
