/*
 * Decides when shoals come and takes their fish through the layer's lists. normalShoalCheck counts
 * down and calls addFishShoal; once the shoal sets out, shoalDidBegin puts its fish in pending_.
 * From there wakeVisibleShoalFish moves those in sight to live_, where they can be hit, and
 * shoalDidEnd clears what is left in both lists.
 */
#include <algorithm>

#include "battle/fish/GameFishLayer.h"
#include "data/DataManager.h"
#include "foundation/device/UMengParameterLoader.h"

namespace lagoon {
namespace {

constexpr int kDefaultShortestWait = 300;
constexpr int kDefaultWaitSpread = 120;
/// A shoal that falls due while another is crossing looks again after this long.
constexpr float kShoalRetrySeconds = 10;

/// The seconds from one shoal to the next.
class ShoalWait {
public:
    ShoalWait(std::string_view shortestKey, std::string_view spreadKey)
        : shortest_(positiveOr(shortestKey, kDefaultShortestWait)),
          spread_(positiveOr(spreadKey, kDefaultWaitSpread)) {}

    // With the defaults this gives whole seconds from 300 to 419. positiveOr keeps the spread at 1
    // or more, so there is always a number to draw.
    float draw() const { return static_cast<float>(shortest_ + Random::below(spread_)); }

private:
    static int positiveOr(std::string_view key, int fallback) {
        const int value = UMengParameterLoader::loadInt(key);
        return value > 0 ? value : fallback;
    }

    int shortest_;
    int spread_;
};

float drawShoalWait(bool firstOfTheDay) {
    // Both waits are read once, at the first draw; settings that change later have no effect on
    // them.
    static const ShoalWait kFirstOfTheDay("fsstmin", "fsstdur");
    static const ShoalWait kUsual("fsdtin", "fsdtur");
    return (firstOfTheDay ? kFirstOfTheDay : kUsual).draw();
}

}  // namespace

// Returns true when a shoal fell due in this call, and fishUpdate then leaves out its check of
// pending fish.
bool GameFishLayer::normalShoalCheck(float seconds) {
    DataClassUser& user = DataManager::sharedManager().user;
    if (!shoalCountdown_) {
        // The exchange clears the flag, so only the first wait of a new login day uses the special
        // settings.
        shoalCountdown_ = drawShoalWait(std::exchange(user.newLoginDay, false));
    } else if (*shoalCountdown_ >= seconds) {
        *shoalCountdown_ -= seconds;
    } else if (isShoalInProgress()) {
        *shoalCountdown_ += kShoalRetrySeconds;
    } else {
        const std::vector<ShoalType> pool = timedShoalPool(user.getLevel());
        // The pool must hold at least one type, as the draw is used directly as an index.
        addFishShoal(pool[Random::below(static_cast<int>(pool.size()))], false);
        shoalCountdown_ = drawShoalWait(false);
        return true;
    }
    return false;
}

void GameFishLayer::addFishShoal(ShoalType type, bool bait) {
    if (blueSharkPresent_ || !isShoalType(type)) return;
    // The type decides this, not the bait argument. Only fish already in live_ are hurried off;
    // those of the new shoal join later.
    if (!isBaitShoal(type)) {
        if (delegate_) delegate_->gameFishLayerShoalWillBegin();
        for (const Ref<GameFish>& fish : live_) fish->driveAway();
    }
    const auto shoal = addChild(FishShoal::create(type, bait), kFishDepth);
    shoal->setSpeed(shoalSpeed_);
    shoal->setDelegate(this);
    shoals_.push_back(shoal);
}

void GameFishLayer::shoalDidBegin(FishShoal& /*shoal*/, const FishList& fishes) {
    for (const Ref<GameFish>& fish : fishes) {
        fish->setDelegate(this);
        // The speed-up or a freeze may have begun before these fish set out, so they take on the
        // layer's present state here.
        fish->updateSpeed(fishSpeed_);
        if (isFrozen()) fish->pause();
        pending_.push_back(fish);
    }
}

void GameFishLayer::wakeVisibleShoalFish() {
    const Corners sea = cornersOf(Director::shared().visibleRect());
    std::erase_if(pending_, [&](const Ref<GameFish>& fish) {
        // Every pending fish must still have its corners here, as the optional is read without a
        // check.
        const bool inSight = polygonCollision(*fish->getFishCorners(), sea);
        if (inSight) live_.push_back(fish);
        return inSight;
    });
}

void GameFishLayer::shoalDidEnd(FishShoal& shoal, const FishList& fishes) {
    const auto belongs = [&fishes](const Ref<GameFish>& fish) {
        return std::ranges::find(fishes, fish) != fishes.end();
    };
    std::erase_if(pending_, belongs);
    std::erase_if(live_, belongs);
    shoal.removeFromParent();
    // This comes last because the entry in shoals_ keeps the shoal alive after it leaves its
    // parent; nothing may use the shoal afterwards.
    std::erase(shoals_, shoal.self<FishShoal>());
}

}  // namespace lagoon
