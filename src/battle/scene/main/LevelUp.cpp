/*
 * Turns experience into levels and hands out what each level brings, one board at a time. gainEXP
 * works out the level the player has earned, finalLevel_, and levelUp climbs towards it by a
 * single level, shows the board and pauses the game. When the board closes, the coins and the item
 * are delivered, and most deliveries end in continueLevelUps, which starts the next level if one
 * is still due. boardBusy_ is held from the opening of the board to the end of the delivery, so
 * that two levels never overlap.
 */
#include <algorithm>

#include "battle/bars/GameBottomLayer.h"
#include "battle/bars/GameTopLayer.h"
#include "battle/bars/GameUpgradeLayer.h"
#include "battle/fish/GameBaitLayer.h"
#include "battle/scene/CatchRules.h"
#include "battle/scene/MainGameScene.h"
#include "battle/scene/SceneLayout.h"
#include "battle/scene/SuperWeaponFacts.h"
#include "battle/scene/pieces/BattleEffects.h"
#include "battle/sea/GameBackgroundLayer.h"
#include "data/DataManager.h"
#include "data/gifts/GiftPrompt.h"
#include "economy/props/PropController.h"
#include "foundation/codes/Notifications.h"
#include "net/HttpManager.h"
#include "platform/Analytics.h"

namespace lagoon {
namespace {

constexpr int kLevelsPerGift = 5;
constexpr int kLevelsPerLimitedGift = 10;
constexpr int kBadgeContent = 60;
/// A prop's pictures are named after its code plus this.
constexpr int kPropNameBase = 101;

/// The levels that bring a higher multiple.
constexpr std::array kMultipleLevels{2, 4, 8, 11, 14, 17, 19, 23};

std::optional<WeaponCode> cannonOfLevel(int level) {
    switch (level) {
        case 4: return WeaponCode::Twin;
        case 6: return WeaponCode::Heavy;
        case 8: return WeaponCode::Candy;
        default: return std::nullopt;
    }
}

// The match is exact, so a map is offered on the very level that unlocks it; if two maps share a
// level, the lower number wins.
std::optional<int> mapOfLevel(int level) {
    for (int map = 0; map < kMapCount; ++map) {
        if (DataManager::sharedManager().isUnlockBackGroundLevel(map) == level) return map;
    }
    return std::nullopt;
}

bool lendsCannon(PropType type) { return isCannonUpgrade(type) && type != PropType::CannonLevel40; }

}  // namespace

void MainGameScene::gainEXP(int amount) {
    if (amount <= 0) return;
    DataManager& data = DataManager::sharedManager();
    data.addEXP(amount);
    // May lie several levels ahead. A player at level 3 with experience enough for 5 gets
    // finalLevel_ 5, then a board for 4 and, after that one is dealt with, a board for 5.
    finalLevel_ = calculateFinalLevel();
    if (data.getUserLevel() < finalLevel_) {
        levelUp();
    } else {
        topLayer_->updateLevelBoardWithLevel(finalLevel_, data.getEXP(), false);
    }
}

int MainGameScene::calculateFinalLevel() {
    const DataManager& data = DataManager::sharedManager();
    return levelReachedWith(data.getUserLevel(), data.getEXP(), GameHelper::expNeededAtLevel);
}

void MainGameScene::luckyDrawLayerSetNewExp(int amount) {
    gainEXP(amount);
    topLayer_->shineLevelBoard();
}

void MainGameScene::checkLevelOneReward() {
    if (!DataManager::sharedManager().isLevelOneRewarded()) gainEXP(1);
}

// Releases boardBusy_ and tries the next level. It is harmless when no level is due, because
// levelUp returns once the player stands at finalLevel_, so closing lotteries and map changes call
// it as well.
void MainGameScene::continueLevelUps() {
    boardBusy_ = false;
    levelUp();
}

void MainGameScene::levelUp() {
    // A gift prompt takes every touch: a board opened under it could never be closed. The board waits for
    // the prompt to go.
    if (boardBusy_ || isDimmed() || isBoardOpen() || GiftPrompt::isAnyShown()) return;
    topLayer_->updateMenuFingerWithTag(GameSubLayerTag::AutoFire, false, 0);
    DataManager& data = DataManager::sharedManager();
    if (data.getUserLevel() >= finalLevel_) return;

    // Taken before the level is raised and not released when the board closes: catches made while
    // the item is still being delivered add experience but open no second board.
    boardBusy_ = true;
    data.levelUpgrade();
    data.runActivity.levelUp();
    GameTopLayer::updateTopRightMenuLayout();
    data.newWeapon.updataAllWeaponUnlock();
    showLevelUpBoard();
    pauseGame();
}

void MainGameScene::showLevelUpBoard() {
    const DataManager& data = DataManager::sharedManager();
    const int level = data.getUserLevel();
    // With more levels to come, the bar is drawn full and nothing is uploaded. Climbing from 3 to
    // 5, the board for 4 shows a full bar, and the one for 5 shows the real experience and sends
    // the upload.
    const bool isLast = level >= finalLevel_;
    platform::Analytics::event("level_up", formatText("等级%d", level));
    topLayer_->updateLevelBoardWithLevel(level, isLast ? data.getEXP() : GameHelper::expNeededAtLevel(level),
                                         true);
    if (isLast) HttpManager::sharedManager().uploadLoop();

    GameHelper::playLevelUp();
    upgradeLayer_ = addChild(GameUpgradeLayer::create(this), SceneDepth::kLevelUp);
    if (level % kLevelsPerGift == 0) postNotification(notice::kRewardNumIncrease, "levelUp");
    // Lets checkLevelLimitGift ask the server again; it stays shut from one such level to the
    // next.
    if (level % kLevelsPerLimitedGift == 0) levelRewardReady_ = false;
}

void MainGameScene::gameUpgradeLayerDidFinish(GameUpgradeLayer& board) {
    // Also turns away a second call from the same board, since upgradeLayer_ is empty by then.
    if (&board != upgradeLayer_.get()) return;
    // Copied out first, because the board may be destroyed by its removal on the next line; board
    // must not be touched after that.
    const LevelUnlock item = board.info();
    std::exchange(upgradeLayer_, nullptr)->removeFromParent();
    // Has to come before the delivery. A lucky box pauses the game again, and resuming after it
    // would set the battle running beneath the lottery.
    resumeGame();

    const DataClassUser& user = DataManager::sharedManager().user;
    const int level = user.getLevel();
    grantCoins(levelCoinReward(level));
    if (std::ranges::count(kMultipleLevels, level) > 0) bottomLayer_->setMultiple(user.getMaxMultiple());
    deliverLevelItem(level, item);
}

// A negative code means that the level has no item, only content to introduce. Whichever branch is
// taken must see to it that boardBusy_ is released in the end, at once or when its animation,
// trial or board is over; otherwise no further level could open.
void MainGameScene::deliverLevelItem(int level, const LevelUnlock& item) {
    const int code = item.unlockCode;
    if (code < 0) return introduceLevelContent(level);
    if (code == LevelUnlock::kLuckyBox) {
        return showLuckyBox(kLevelupBoxCode, static_cast<LuckBoxType>(DataClassLuckyDraw::randomBoxType()));
    }
    if (isPropCode(code)) {
        const auto type = static_cast<PropType>(code);
        // A card for one of these cannons starts a trial of it instead of giving the prop, and the
        // levels go on when the trial calls back.
        if (item.isCard && lendsCannon(type))
            return loadExperienceNewWeapon(type, [this] { continueLevelUps(); });
        return flyInLevelProp(type);
    }
    if (item::isBait(code)) {
        PropController::sharedController().loadBait(code, 1, false);
        propShopDidClose();
    } else {
        DataManager::sharedManager().prop.addPropsWithType(code, 1);
    }
    continueLevelUps();
}

void MainGameScene::introduceLevelContent(int level) {
    // Comes in addition to the chain below, not instead of it. A prop in use keeps its place, and
    // the new cannon is then not loaded.
    if (const auto cannon = cannonOfLevel(level); cannon && !activeProp_)
        bottomLayer_->loadWeaponByType(*cannon, true);

    if (level == GameHelper::levelToUnlockContent(kBadgeContent)) {
        // Further levels wait for the next catch, so that the new button is seen to arrive.
        topLayer_->insertMenuWithTag(GameSubLayerTag::BadgeCollect, 0.2f, true);
        boardBusy_ = false;
    } else if (const SuperWeaponType weapon = superWeaponOfLevel(level); isSuperWeapon(weapon)) {
        experienceChlickSuperWeaponWithIndex(weapon);
    } else if (const std::optional<int> map = mapOfLevel(level)) {
        openMapChooser(map);
    } else {
        continueLevelUps();
    }
}

void MainGameScene::flyInLevelProp(PropType type) {
    const int nameCode = kPropNameBase + toInt(type);
    const auto deliver = [this, type, nameCode] {
        // Worked out when the picture has finished its run, not when it sets off, because the prop
        // in use may change in the meantime. It is true only for a cannon prop of another type
        // than the one arriving.
        const bool cannonOnLoan = activeProp_ && isCannonUpgrade(*activeProp_) && *activeProp_ != type;
        if (loadOrStoreProp(type, false, cannonOnLoan)) {
            propShopDidClose();
            baitLayer_->runBaitAnimation(nameCode, GameHelper::getCenter());
        }
        continueLevelUps();
    };
    const auto picture = addChild(Sprite::create(BaitController::pictureOf(nameCode)), SceneDepth::kOverBars);
    picture->run(sequence(presentReward(*picture, 1), removeSelf(), call(deliver)));
}

}  // namespace lagoon
