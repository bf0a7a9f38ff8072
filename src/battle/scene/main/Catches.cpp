/*
 * Books what happens when fish are caught. Bullets and the sword decide on their catches here and
 * pass them to `takeFish`, which hands the fish to the fish layer and advances the missions.
 * Experience is given at once, but the coins reach the balance later, in
 * `gameFishLayerFishDidCaptured`, which reads the value and the catch record left on the fish. So
 * both must be complete before a fish is handed over. The coin displays share a counter of showers
 * still in flight.
 */
#include <map>

#include "battle/bars/GameBottomLayer.h"
#include "battle/cannon/GameFingurSword.h"
#include "battle/fish/BadgeBonus.h"
#include "battle/fish/GameFishLayer.h"
#include "battle/scene/CatchRules.h"
#include "battle/scene/DropCoinsLayer.h"
#include "battle/scene/MainGameScene.h"
#include "battle/scene/SceneLayout.h"
#include "battle/scene/pieces/BattleEffects.h"
#include "economy/offers/SpecialOffer.h"
#include "features/missions/DailyMission.h"
#include "features/missions/MissionController.h"
#include "foundation/device/UMengParameterLoader.h"
#include "platform/Analytics.h"

namespace lagoon {
namespace {

/// The first special offer is due once more whales than this have been caught.
constexpr int kWhalesBeforeOffer = 2;

// One fish can advance several missions: a whale counts for CatchFish and for CaptureWhaleFish.
void advanceDailyMissions(FishType kind) {
    using enum DailyMission::MissionType;
    DailyMission& missions = DailyMission::getInstance();
    missions.dailyMissionMadeProgress(CatchFish, 1);
    if (isGoldFish(kind)) missions.dailyMissionMadeProgress(CatchGoldFish, 1);
    if (kind == FishKind::TigerShark) missions.dailyMissionMadeProgress(CaptureHammerWhale, 1);
    if (kind == FishKind::Tortoise) missions.dailyMissionMadeProgress(CaptureTortoiseFish, 1);
    if (kind == FishKind::Whale) missions.dailyMissionMadeProgress(CaptureWhaleFish, 1);
}

// Sends one event for each cannon level with income and stores the sum: 100 coins at level 5 and
// 50 at level 8 make two events and a total of 150.
void reportIncome(const std::map<int, int>& coinsByCannonLevel) {
    int total = 0;
    for (const auto& [level, coins] : coinsByCannonLevel) {
        if (coins <= 0) continue;
        platform::Analytics::event("cannon",
                                   platform::Analytics::Attributes{{"label", formatText("%d级炮收入", level)},
                                                                   {"__ct__", std::to_string(coins)}});
        total += coins;
    }
    if (total > 0) DataManager::sharedManager().user.addCoinsForSingleBullet(total);
}

}  // namespace

// Experience is added up and given once for the whole batch, while energy is given fish by fish.
void MainGameScene::bookBulletCatches(const std::vector<CapturedFishEntry>& catches) {
    std::map<int, int> coinsByCannonLevel;
    int experience = 0;
    for (const auto& [fish, multiple] : catches) {
        if (!fish->catchRecord.noCoins) {
            // The multiplied value is written back to the fish because the later payment reads it
            // there: a fish worth 30 with a multiple of 2 pays 60.
            fish->setCoinValue(fish->coinValue() * multiple);
            coinsByCannonLevel[fish->catchRecord.cannonLevel] += fish->coinValue();
        }
        if (!fish->catchRecord.noExperience) {
            experience += convertEXP(multiple, fish->getFishLevel());
            gainEnergy(multiple, fish->getFishLevel());
        }
        takeFish(fish, CaughtBy::Bullet);
    }
    reportIncome(coinsByCannonLevel);
    gainEXP(experience);
}

// The coins follow when the fish has finished struggling.
void MainGameScene::takeFish(const Ref<GameFish>& fish, CaughtBy means) {
    const FishType kind = fish->getFishType();
    // Kept on the fish because `countWhaleForOffer` needs it later, when the means of the catch is
    // no longer at hand.
    fish->catchRecord.bySuperWeapon = means == CaughtBy::SuperWeapon;
    fishLayer_->captureFish(fish);
    advanceDailyMissions(kind);
    if (isGoldFish(kind)) {
        showLuckyBoxAtPosition(fish->bodyPosition(), kind);
        DataManager::sharedManager().addGoldFish(1);
    }
    MissionController::sharedController().fishCaptured(kind, fish->getFishLevel(), 1,
                                                       means == CaughtBy::Bullet);
}

// The balance grows here; the coins and the score shown afterwards are display.
void MainGameScene::gameFishLayerFishDidCaptured(GameFish& fish) {
    DataManager& data = DataManager::sharedManager();
    const int coins = fish.coinValue();
    data.offsetUserCoins(coins);
    data.addFishCoins(coins);
    data.addFish(1);

    // The position is taken while the fish still has its sprite, which the next lines remove.
    const Vec2 point = fish.bodyPosition();
    fish.getFishSprite()->removeFromParent();
    fish.setFishSprite(nullptr);
    displayCoinsWithPosition(point, coins, SceneDepth::kCatchEffects);
    GameFishLayer::showScore(coins, 0, 1, point, *this);
    countWhaleForOffer(fish);
}

// Whales caught by a super weapon don't count, nor does any whale once the offer has appeared or
// been paid for.
void MainGameScene::countWhaleForOffer(const GameFish& fish) {
    if (fish.getFishType() != FishKind::Whale || fish.catchRecord.bySuperWeapon) return;
    if (SpecialOffer::getAppearTimes() != 0 || SpecialOffer::checkIsCharged() ||
        !specialOffer_->getCanAppear())
        return;
    specialOffer_->addWhaleArrest();
    // The first and second whale stop here; the third opens the offer.
    if (specialOffer_->getWhaleArrest() <= kWhalesBeforeOffer) return;
    SpecialOffer::IS_OPEN_LAYER = true;
    onSpecialOfferAppear();
}

void MainGameScene::collisionDetect() {
    if (sharkNode_) sharkBites();
    // A sword stroke of illegal length cuts nothing.
    if (fingerSword_ && fingerSword_->isLengthLegal()) swordCuts();
}

void MainGameScene::swordCuts() {
    // Catches are collected first and taken after the loop, so that `captureFish` doesn't run
    // while the live fish are being walked through.
    FishList caught;
    for (const Ref<GameFish>& fish : fishLayer_->liveFish()) {
        if (!fingerSword_->isHitByFirstPoint(*fish->getFishSprite())) continue;
        addChild(burstOf("swordHit.plist"), fingerSword_->getFirstPont(), SceneDepth::kOverBars);
        // A touched fish still has to lose this check; one that withstands it blinks and stays.
        if (fish->capCheckWithCannonLevel(swordMaxLevel_, 1, WeaponCode::Basic)) {
            caught.push_back(fish);
        } else {
            fish->blink(false);
        }
    }
    for (const Ref<GameFish>& fish : caught) {
        takeFish(fish, CaughtBy::Sword);
        // Keeps the sum of the stroke's catches; the payment itself still comes through the fish
        // layer.
        swordCoins_ += fish->coinValue();
        gainEXP(convertEXP(1, fish->getFishLevel()));
    }
}

// The multiple has no influence: a doubled catch brings the same experience as a single one.
int MainGameScene::convertEXP(int /*multiple*/, int fishLevel) {
    const float exponent = UMengParameterLoader::loadFloat("E64A346BD2D6119E");
    return catchExperience(fishLevel, exponent, badgeBonus(BadgeBonus::Experience));
}

void MainGameScene::gainEnergy(int /*multiple*/, int fishLevel) {
    // Fish of level 0 or below give no energy.
    if (fishLevel <= 0) return;
    const float exponent = UMengParameterLoader::loadFloat("D10FC4E64B4B0C4F");
    DataManager::sharedManager().addEnergy(catchEnergy(fishLevel, exponent, badgeBonus(BadgeBonus::Energy)));
    bottomLayer_->updateEnergyBarWithActions(true);
}

// Changes no balance. The counter rises at the start and falls on arrival, when the board is
// redrawn, so each shower must call `arrived` once to bring it back to zero.
void MainGameScene::displayCoinsWithPosition(Vec2 point, int coins, int depth) {
    ++coinsFlying_;
    const auto arrived = [this] {
        --coinsFlying_;
        bottomLayer_->updateCoinsBoard();
    };
    addChild(DropCoinsLayer::createCatchCoins(coins, point, arrived), depth);
}

// Display alone: the coins must be credited elsewhere.
void MainGameScene::showAddCoinsForWeaponReinforce(int coins) {
    if (coins < 1) return;
    displayCoinsWithPosition(GameHelper::getCenter(), coins, SceneDepth::kCatchEffects);
    addChild(DropCoinsLayer::createDropExtraCoins(coins), SceneDepth::kOverBars);
}

// Credits the coins before the rain starts, so the board is right even while they still fall.
void MainGameScene::grantCoins(int coins) {
    DataManager::sharedManager().offsetUserCoins(coins);
    bottomLayer_->updateCoinsBoard();
    rainCoins(coins, SceneDepth::kRewardCoins);
}

void MainGameScene::rainCoins(int coins, int depth) {
    addChild(DropCoinsLayer::createDropCoins(coins, true), depth);
}

}  // namespace lagoon
