#include "battle/fish/GameFishLayer.h"

#include "data/DataManager.h"
#include "foundation/codes/Notifications.h"
#include "foundation/device/UMengParameterLoader.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr int kTicksPerCycle = 60;
constexpr float kPendingCheckSeconds = 0.5f;
/// A fish is let go once it is this share of the sea's size outside it.
constexpr float kKeepMargin = 0.25f;

}  // namespace

GameFishLayer::GameFishLayer() : fishLimit_(UMengParameterLoader::loadInt("total_fish_limit_num")) {
    GameFish::loadSheets();
    GameHelper::addSpriteFramesWithFile("prop_use0.plist");
    for (size_t i = 0; i < refreshTimes_.size(); ++i) {
        refreshTimes_[i] = UMengParameterLoader::loadInt(formatText("fish_refresh_time_second_%d", i + 1));
    }
    updateRefreshDuration();
    observe(notice::kAddFish, [this](const Value& request) { addFishWithpositin(request); });
}

// A fish in its capture animation is owned by an action of its own body; this breaks that circle.
GameFishLayer::~GameFishLayer() { cleanUp(); }

void GameFishLayer::fishUpdate(float seconds) {
    if (paused_) return;
    const float tickSeconds = spawnTickSeconds(DataManager::sharedManager().getUserLevel());
    sinceTick_ += seconds;
    if (sinceTick_ >= tickSeconds) {
        sinceTick_ -= tickSeconds;
        tick(tickSeconds);
    }
    if (normalShoalCheck(seconds)) return;
    sincePendingCheck_ += seconds;
    if (sincePendingCheck_ >= kPendingCheckSeconds) {
        sincePendingCheck_ -= kPendingCheckSeconds;
        wakeVisibleShoalFish();
    }
}

void GameFishLayer::tick(float tickSeconds) {
    tickCounter_ = (tickCounter_ + 1) % kTicksPerCycle;
    updateRefreshDuration();
    if (!pauseProp_) addFish();
    cleanFishOffscreen();
    defenceEndCheck(tickSeconds);
}

void GameFishLayer::cleanFishOffscreen() {
    cleanFish(live_);
    cleanFish(defending_);
}

void GameFishLayer::cleanFish(FishList& fishes) const {
    const Rect sea = Director::shared().visibleRect();
    Corners keep = cornersOf(Rect::around(sea.center(), sea.size * (1 + 2 * kKeepMargin)));
    if (fighting_) {
        for (Vec2& corner : keep) corner = toWorld(corner);
    }
    std::erase_if(fishes, [&keep](const Ref<GameFish>& fish) {
        if (fish->isCaptured()) return false;
        const std::optional<Corners> corners = fish->getFishCorners();
        if (corners && polygonCollision(*corners, keep)) return false;
        if (corners) fish->getFishSprite()->removeFromParent();
        return true;
    });
}

void GameFishLayer::pause() {
    paused_ = true;
    applyFreeze();
}

void GameFishLayer::resume() {
    paused_ = false;
    applyFreeze();
}

void GameFishLayer::usePauseProp() {
    pauseProp_ = true;
    applyFreeze();
}

void GameFishLayer::cancelPauseProp() {
    pauseProp_ = false;
    applyFreeze();
    releaseDeferredShoals();
}

// Shoals are reached directly, since one may have no fish in sight through which to hold or release it.
void GameFishLayer::applyFreeze() {
    for (const FishList* fishes : {&live_, &pending_}) {
        for (const Ref<GameFish>& fish : *fishes) isFrozen() ? fish->pause() : fish->resume();
    }
    for (const Ref<FishShoal>& shoal : shoals_) shoal->setFrozen(isFrozen());
}

void GameFishLayer::useSpeedUpProp(float factor) {
    fishSpeed_ = FISH_ORIGIN_SPEED * factor;
    shoalSpeed_ = FISHSHOAL_SLOW_SPEED * factor;
    // A shoal that has set out swims at the speed of its fish, so the fish come last.
    for (const Ref<FishShoal>& shoal : shoals_) shoal->setSpeed(shoalSpeed_);
    for (const FishList* fishes : {&live_, &pending_}) {
        for (const Ref<GameFish>& fish : *fishes) fish->updateSpeed(fishSpeed_);
    }
}

void GameFishLayer::fishDriveAway() {
    drivenAway_ = true;
    for (const Ref<GameFish>& fish : live_) fish->driveAway();
}

void GameFishLayer::fishDriveAwayWithSpeed(float factor) {
    for (const Ref<GameFish>& fish : live_) fish->driveAwayWithSpeed(factor);
}

}  // namespace lagoon
