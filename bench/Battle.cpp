/*
 * Brings the driven game into a battle with a large shoal and plenty of coins, and plays it with
 * one finger held down. A battle must be on the screen before RapidFire is used, since it works on
 * theBattle(). Each step() tops up the coins if need be, picks the next fish that can be aimed at
 * and takes the touch there; the destructor lifts the finger.
 */
#include "Battle.h"

#include "battle/bars/GameBottomLayer.h"
#include "battle/cannon/GameCannon.h"
#include "battle/fish/GameFishLayer.h"
#include "battle/fish/ShoalFormations.h"
#include "data/DataManager.h"
#include "drive/BattleDriving.h"

namespace bench {
namespace {

using namespace lagoon;

constexpr long kCoins = 1'000'000'000;
/// So high that the benchmark earns no level, whose board would hold the battle up.
constexpr int kHighLevel = 50;
/// Aims stay above the bottom bar, whose buttons would take the touch.
constexpr float kLowestAim = 70;

ShoalType largestShoal() {
    ShoalType largest = 1;
    std::size_t most = 0;
    for (ShoalType type = 1; isShoalType(type); ++type) {
        // A formation that does not move horizontally counts twice: 30 fish weigh 60 there. On a
        // tie the lower type stays, as only a larger count replaces it.
        const std::size_t formations = shoalMovement(type) == ShoalMovement::Horizontal ? 1 : 2;
        const std::size_t fish = shoalFormation(type).size() * formations;
        if (fish > most) {
            most = fish;
            largest = type;
        }
    }
    return largest;
}

}  // namespace

DriverOptions benchOptions() {
    DriverOptions options;
    options.frameSize = {1136, 640};
    // As in the shipped game, pictures are decoded when they are loaded.
    options.preloadTextures = true;
    return options;
}

void prepareBusiestBattle(Driver& driver) {
    driver.showScreen("battle");
    setPlayerLevel(kHighLevel);
    driver.execute(fmt::format("set coins {}", kCoins));
    GameCannon& cannon = *theBattle().bottomLayer().getGameCannon();
    cannon.loadWeapon(WeaponCode::Ink, false);
    // Checked so that a refused load ends the run instead of timing another weapon.
    if (cannon.getNewWeaponType() != WeaponCode::Ink)
        throw DriveError("the four-barrelled cannon will not load");
    theBattle().fishLayer().addFishShoal(largestShoal(), false);
}

RapidFire::~RapidFire() {
    if (down_) driver_.touchUp(aim_);
}

void RapidFire::step() {
    // Refills only below half, so that the command does not run on every frame.
    if (DataManager::sharedManager().getUserCoins() < kCoins / 2)
        driver_.execute(fmt::format("set coins {}", kCoins));
    aim_ = nextAim();
    // exchange() hands back the old value: false on the first step, which touches down, and true
    // from then on, which moves.
    if (std::exchange(down_, true)) {
        driver_.touchMove(aim_);
    } else {
        driver_.touchDown(aim_);
    }
}

int RapidFire::fishInSight() const {
    const Rect sea = Director::shared().visibleRect();
    int count = 0;
    for (const Ref<GameFish>& fish : theBattle().fishLayer().liveFish())
        count += sea.contains(fish->getFishSprite()->worldPosition());
    return count;
}

Vec2 RapidFire::nextAim() {
    const Rect sea = Director::shared().visibleRect();
    const FishList& fish = theBattle().fishLayer().liveFish();
    // Tries each fish at most once, going on from where the last call stopped. The list changes
    // length between calls, hence the remainder: with 5 fish, a count of 7 picks index 2. With no
    // fish, or none fit to aim at, the aim is the middle of the sea.
    for (std::size_t tried = 0; tried < fish.size(); ++tried) {
        const Ref<GameFish>& target = fish[nextFish_++ % fish.size()];
        const Vec2 place = target->getFishSprite()->worldPosition();
        if (!target->isCaptured() && sea.contains(place) && place.y > sea.minY() + kLowestAim) return place;
    }
    return sea.center();
}

}  // namespace bench
