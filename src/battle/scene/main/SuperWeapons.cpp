/*
 * Takes a super weapon from its launch to its score. Most weapons strike once: blast takes the
 * fish they reach, and the total goes straight to followUpSuperWeapon. A shark stays in sharkNode_
 * and gathers sharkCoins_ bite by bite until sharkTimeTicked reaches zero, and then goes through
 * the same follow-up. That adds the coins, may show a shop tip, continues the level-ups and puts
 * up the score.
 */
#include <algorithm>
#include <set>

#include "battle/bars/GameBottomLayer.h"
#include "battle/bars/GameLeftLayer.h"
#include "battle/fish/BadgeBonus.h"
#include "battle/fish/GameFishLayer.h"
#include "battle/scene/MainGameScene.h"
#include "battle/scene/SceneLayout.h"
#include "battle/scene/pieces/BattleEffects.h"
#include "battle/scene/pieces/FinalScoreBoard.h"
#include "battle/sea/GameBackgroundLayer.h"
#include "data/identity/FetionController.h"
#include "foundation/device/UMengParameterLoader.h"

namespace lagoon {
namespace {

constexpr int kDefaultSharkSeconds = 14;
constexpr int kSharkGuide = 1;
constexpr int kLeastScoreShown = 100;
constexpr float kScoreSeconds = 1.85f;
constexpr float kNetIntervalSeconds = 0.2f;

/// What an interrupted shark has left, or else a full run.
int sharkSeconds() {
    if (const unsigned left = DataManager::sharedManager().getSharkTime(); left > 0)
        return static_cast<int>(left);
    // A tuned value of 20 gives 20 seconds plus the badge bonus; zero or a negative value falls
    // back to 14 plus the bonus.
    const int tuned = UMengParameterLoader::loadInt("E3C86723279436F8");
    return static_cast<int>(badgeBonus(BadgeBonus::SharkSeconds)) +
           (tuned > 0 ? tuned : kDefaultSharkSeconds);
}

// The hits are gathered in a list of their own, so callers can take fish without walking a live
// list that may change under them. The references also keep each fish alive until its coinValue
// has been read.
FishList fishWhere(const FishList& fishes, const auto& isHit) {
    FishList hit;
    std::ranges::copy_if(fishes, std::back_inserter(hit),
                         [&](const Ref<GameFish>& fish) { return isHit(*fish); });
    return hit;
}

}  // namespace

void MainGameScene::bottomLayerSuperWeaponWillFire(Node& weapon, bool /*trial*/) {
    if (static_cast<SuperWeaponType>(weapon.tag()) == SuperWeaponType::Shark)
        shakeAnimation(*backgroundLayer_, true);
}

void MainGameScene::bottomLayerSuperWeaponFired(Node& weapon, bool /*trial*/) {
    const auto type = static_cast<SuperWeaponType>(weapon.tag());
    if (passLesson(Lesson::FireSuperWeapon)) showTutorialWithType(Lesson::FireSuperWeapon);
    boardBusy_ = true;
    // The player may have armed the next weapon while this one was on its way.
    superWeaponArmed_ = superWeaponArmed_ && bottomLayer_->isSuperWeaponReady();
    leaveTrialMode();
    // Being a GameFish is what tells the shark from the rest. It has no total yet, so blast and
    // the follow-up are passed over here.
    if (auto* shark = dynamic_cast<GameFish*>(&weapon)) return releaseShark(*shark);

    const int total = blast(weapon, type);
    // The net stays a moment, to open and fade.
    if (type != SuperWeaponType::BigNet) weapon.removeFromParent();
    followUpSuperWeapon(type, total);
}

int MainGameScene::blast(Node& weapon, SuperWeaponType type) {
    const bool isTide = type == SuperWeaponType::Tide;
    if (isTide) addChild(tideFlash(), SceneDepth::kTideFlash);
    shakeAnimation(*backgroundLayer_, true);

    const auto isHit = [&](const GameFish& fish) {
        return isTide || GameHelper::hitCheckWithNetAndFish(weapon, fish);
    };
    int total = 0;
    for (const Ref<GameFish>& fish : fishWhere(fishLayer_->liveFish(), isHit)) {
        takeFish(fish, CaughtBy::SuperWeapon);
        total += fish->coinValue();
    }
    return total;
}

void MainGameScene::releaseShark(GameFish& shark) {
    sharkCoins_ = 0;
    // Has to be set while the shark hunts: sharkBites dereferences it, and sharkTimeTicked takes
    // null to mean that no shark is out.
    sharkNode_ = shark.self<GameFish>();
    leftLayer_->addBoardWithNumber(sharkSeconds(), PropType::Shark, false);
    leftLayer_->enableBoard(PropType::Shark);
    showUserGuide(kSharkGuide);
}

void MainGameScene::sharkBites() {
    const auto isBitten = [this](const GameFish& fish) {
        return GameHelper::hitCheckWithSharkAndFish(*sharkNode_, fish);
    };
    for (const Ref<GameFish>& fish : fishWhere(fishLayer_->liveFish(), isBitten)) {
        addChild(colourBurst(), fish->bodyPosition(), SceneDepth::kCatchEffects);
        takeFish(fish, CaughtBy::SuperWeapon);
        sharkCoins_ += fish->coinValue();
        gainEXP(convertEXP(1, fish->getFishLevel()) / 2);
    }
}

void MainGameScene::sharkTimeTicked(int secondsLeft) {
    // Saving the time at each tick is what lets sharkSeconds resume an interrupted run. The floor
    // of 0 matters because -1 cast to unsigned would be stored as a huge time left.
    DataManager::sharedManager().setSharkTime(static_cast<unsigned>(std::max(secondsLeft, 0)));
    // sharkIsOver clears sharkNode_, so a further tick at zero stops here and the coins are not
    // added twice.
    if (secondsLeft > 0 || !sharkNode_) return;
    sharkIsOver();
    followUpSuperWeapon(SuperWeaponType::Shark, std::exchange(sharkCoins_, 0));
}

void MainGameScene::sharkIsOver() {
    bottomLayer_->bigSharkTimeIsUp();
    sharkNode_ = nullptr;
}

void MainGameScene::followUpSuperWeapon(SuperWeaponType type, int total) {
    static std::set<SuperWeaponType> tipShown;
    DataManager::sharedManager().user.addCoinsForSingleBullet(total);

    // A haul that a logged-in player could boast of is not followed by a sales pitch.
    const int boast = UMengParameterLoader::loadInt(formatText("auto_share_%d", static_cast<int>(type)));
    // With a threshold of 500 a logged-in player's 500 counts and 499 does not; with a threshold
    // of 0 any haul does.
    const bool worthSharing = total >= boast && !FetionController::getInstance().isVisitorLogin();
    // The set is static, so a weapon's tip comes once for as long as the program runs, not once a
    // battle. A haul worth sharing skips the insert and leaves the tip for a later shot.
    if (!worthSharing && tipShown.insert(type).second) showShoptips();
    showFinalScore(total);
}

void MainGameScene::showFinalScore(int total) {
    continueLevelUps();
    // A total of 99, or a board that is still up, brings no new board. The lesson is then passed
    // at once rather than after the 1.85 seconds a board stays.
    if (total >= kLeastScoreShown && !childByTag(SceneTag::kFinalScore)) {
        addChild(make<FinalScoreBoard>(total), SceneDepth::kNotice, SceneTag::kFinalScore);
        after(kScoreSeconds, [this] { hideFinalScore(); });
    } else {
        passScoreLesson();
    }
}

void MainGameScene::hideFinalScore() {
    removeChildByTag(SceneTag::kFinalScore);
    passScoreLesson();
}

void MainGameScene::throwNetsForUpgrading(int nets) {
    static constexpr std::string_view kTimer = "upgradeNets";
    // A call made while nets are still being thrown replaces the count and does not add to it.
    upgradeNets_ = nets;
    schedule(kTimer, kNetIntervalSeconds, [this] {
        // The timer ends itself one tick after the last net: three nets take three ticks, and the
        // fourth unschedules.
        if (upgradeNets_ <= 0) return unschedule(kTimer);
        --upgradeNets_;
        bottomLayer_->getBulletLayer()->throwNetsForUpgrading();
    });
}

}  // namespace lagoon
