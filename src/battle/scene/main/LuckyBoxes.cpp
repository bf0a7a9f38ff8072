/*
 * Carries lucky boxes from their appearance on the sea, or from a level-up, to the payment of
 * their prizes. A golden box is recorded, shown as a chest, flown to the centre when tapped and
 * opened there as a lottery or a wheel, with the game paused. Closing the lottery lets waiting
 * levels go on, resumes the game if no other board is open and pays what the record holds.
 * boxAnimating_ allows one chest in flight at a time, and luckyBoardShown_ marks an open lottery
 * or wheel.
 */
#include <algorithm>

#include "battle/bars/GameBottomLayer.h"
#include "battle/bars/GameRightLayer.h"
#include "battle/scene/MainGameScene.h"
#include "battle/scene/SceneLayout.h"
#include "data/DataManager.h"
#include "features/lottery/FortuneWheel.h"
#include "features/lottery/LuckyBoxCloseInfo.h"
#include "features/lottery/LuckyDrawBox.h"
#include "features/lottery/LuckyDrawBoxLayer.h"
#include "features/lottery/RewardedHistoryLayer.h"
#include "net/CoinInfoUploader.h"

namespace lagoon {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kOpeningScale = 1.8f;
constexpr int kClockWarnings = 3;
/// A longer list of prizes gets a screen of its own.
constexpr int kMostPrizesUnlisted = 2;
constexpr int kMostCoinsRained = 10000;

DataClassLuckyDraw& record() { return DataManager::sharedManager().luckyDraw; }

// On both axes low must not exceed high, as std::clamp requires.
Vec2 clampedTo(Vec2 point, Vec2 low, Vec2 high) {
    return {std::clamp(point.x, low.x, high.x), std::clamp(point.y, low.y, high.y)};
}

/// Clear of the bars, where a box can be tapped.
Vec2 withinReach(Vec2 point) {
    // On a visible area of 1000 by 600 starting at 0, x is kept within 100 to 900 and y within 120
    // to 480, so a drop at (50, 300) lands at (100, 300).
    const Rect sea = Director::shared().visibleRect();
    return clampedTo(point, sea.at(0.1f, 0.2f), sea.at(0.9f, 0.8f));
}

}  // namespace

void MainGameScene::showLuckyBoxAtPosition(Vec2 point, FishType kind) {
    const Vec2 place = withinReach(point);
    // Recorded before the clock is tested, so a box that may not be shown now is still there for
    // setLuckBoxDisPlay to bring back.
    const int code = record().addGoldenBox(place, kind);
    if (canTrustClock("lucky_box_without_time_synchronized_drop_golden", place)) {
        showLuckyBoxWithInfo(record().getGoldenBoxInfo(code), false);
    }
}

void MainGameScene::setLuckBoxDisPlay() {
    if (!canTrustClock("lucky_box_without_time_synchronized_restore_golden", GameHelper::getCenter())) return;
    for (const Value& stored : record().getAllGoldenBoxInfo())
        showLuckyBoxWithInfo(stored.dictionary(), true);
}

// Returns false whether or not the warning is shown. Drops, restored boxes and level-up boxes each
// pass a key of their own, so their warnings are tracked apart.
bool MainGameScene::canTrustClock(std::string_view warningKey, Vec2 warningPlace) {
    DataManager& data = DataManager::sharedManager();
    if (data.isTimeSynchronized()) return true;
    if (data.getMarkTimesForKey(warningKey, kClockWarnings)) {
        const auto warning =
            GameHelper::showBlackMessage(GameHelper::getStringByKey("synchronize_lucky_box_error"));
        const Rect sea = Director::shared().visibleRect();
        const Vec2 half = warning->center();
        // The message is placed by its centre, so half its size is kept free at each edge: one 300
        // wide on a screen of 1000 stays between 150 and 850.
        addChild(warning, clampedTo(warningPlace, sea.at(0, 0) + half, sea.at(1, 1) - half),
                 SceneDepth::kBoxMessage);
    }
    return false;
}

void MainGameScene::showLuckyBoxWithInfo(const Dictionary& stored, bool restoring) {
    const Vec2 place = withinReach(DataClassLuckyDraw::boxInfo(stored).position);
    const auto chest = addChild(LuckyDrawBox::create(stored, this)->getBoxMenu(), SceneDepth::kLuckyBox);
    if (restoring) {
        chest->setPosition(place);
        chest->setScale(1);
    } else {
        chest->setOpacity(0);
        chest->run(sequence(fadeIn(kFlightSeconds),
                            spawn(scaleTo(kFlightSeconds, 1), moveTo(kFlightSeconds, place))));
    }
}

void MainGameScene::luckyBoxClicked(MenuItem& item) {
    // boxesEnabled_ has to be tested first. Were the flag exchanged first, a tap on a disabled box
    // would set boxAnimating_ with no flight to clear it, and no box could be opened again.
    if (!boxesEnabled_ || std::exchange(boxAnimating_, true)) return;
    Node& chest = *item.parent();
    // The chest may be tapped while it is still arriving. Its old movement would pull against the
    // new one, and a fade cut short would leave it half clear, hence the full opacity.
    chest.stopAllActions();
    chest.setOpacity(kOpaque);
    chest.run(sequence(
        spawn(moveTo(kFlightSeconds, GameHelper::getCenter()), scaleTo(kFlightSeconds, kOpeningScale)),
        call([this, home = chest.position()](Node& arrived) { removeLuckBox(arrived, home); })));
}

// A chest that is refused stays locked until it is back in place, one second later, so it cannot
// be tapped on the way.
void MainGameScene::removeLuckBox(Node& chest, Vec2 home) {
    if (challengeControlCenterLayerLuckyBoxDidCenter(*LuckyDrawBox::ofMenu(chest))) {
        chest.removeFromParent();
        boxAnimating_ = false;
    } else {
        chest.run(sequence(scaleTo(kFlightSeconds, 1), moveTo(kFlightSeconds, home),
                           call([this] { boxAnimating_ = false; })));
    }
}

bool MainGameScene::challengeControlCenterLayerLuckyBoxDidCenter(const LuckyDrawBox& box) {
    // Something else may have opened during the box's flight.
    if (!acceptsCommands() || paused_ || isDimmed()) return false;
    // Read before the removal below, after which the record could no longer be asked about this
    // box.
    const auto kind = static_cast<LuckBoxType>(record().getGoldenBoxType(box.uniqueCode));
    // The lottery keeps its box until it is done with it; the wheel does not.
    if (kind == LuckBoxType::Badge) record().removeGoldenBox(box.uniqueCode);
    showLuckyBox(box.uniqueCode, kind);
    return true;
}

void MainGameScene::showLuckyBox(int code, LuckBoxType kind) {
    kind == LuckBoxType::Badge ? showBoxBadgeLayer()
                               : openLottery(LuckyDrawBoxLayer::createForGolden(code, kind));
}

void MainGameScene::checkLevelupBox() {
    if (luckyBoardShown_ ||
        !canTrustClock("lucky_box_without_time_synchronized_restore_levelup", GameHelper::getCenter()))
        return;
    // Keeps level boards away while the lottery is up. openLottery releases it at once if there is
    // no lottery to show; otherwise that is left to the closing.
    boardBusy_ = true;
    openLottery(LuckyDrawBoxLayer::createForLevelup());
}

void MainGameScene::openLottery(const Ref<LuckyDrawBoxLayer>& lottery) {
    if (!lottery) return continueLevelUps();
    addChild(lottery, SceneDepth::kLottery)->setDelegate(this);
    luckyBoardShown_ = true;
    pauseGame();
}

void MainGameScene::showBoxBadgeLayer() {
    const Dictionary wheel = DataManager::sharedManager().getBadgeLotteryData();
    if (IntValueFromString(wheel["counts"]) <= 0) {
        closeBoxBadge();
        return GameHelper::showMessage("抽奖次数已用完。");
    }
    addChild(FortuneWheel::create(wheel), SceneDepth::kPopUp);
    luckyBoardShown_ = true;
    pauseGame();
}

void MainGameScene::closeBoxBadge() {
    luckyBoardShown_ = false;
    // Comes before the resume, so that a level board put up here is already open when
    // resumeUnlessBoardOpen asks, and the game stays paused beneath it.
    continueLevelUps();
    resumeUnlessBoardOpen();
}

void MainGameScene::luckyDrawBoxLayerDidClose(const Dictionary& closeInfo) {
    const Array prizes = closeInfo[LuckyBoxCloseInfo::kHistoryData].array();
    // With three prizes or more, the closing is put off: luckyBoardShown_ stays set and the game
    // stays paused until the list is closed. The list carries a copy of closeInfo, which
    // rewardedHistoryLayerDidClose needs to finish the job.
    if (prizes.size() > kMostPrizesUnlisted) {
        const auto list = addChild(RewardedHistoryLayer::create(prizes, false, false), SceneDepth::kPopUp);
        list->setDelegate(this);
        list->setLayerInfo(closeInfo.copy());
        return;
    }
    luckyBoxDidClose(closeInfo);
    if (!prizes.empty()) checkLuckyBoxRewards();
}

void MainGameScene::rewardedHistoryLayerDidClose(const Dictionary& closeInfo) {
    luckyBoxDidClose(closeInfo);
    checkLuckyBoxRewards();
}

void MainGameScene::luckyBoxDidClose(const Dictionary& closeInfo) {
    luckyBoardShown_ = false;
    // With a card the right layer takes over, and the waiting levels are not continued from here.
    BoolValueFromString(closeInfo["card"]) ? rightLayer_->getLuckyBoxCard() : continueLevelUps();
    resumeUnlessBoardOpen();
}

void MainGameScene::checkLuckyBoxRewards() {
    bool wonCards = false;
    for (const auto& [code, count] : record().getRewardsInHolder()) {
        // The |= runs giveReward for each entry. A short-circuiting || would stop giving rewards
        // after the first card.
        wonCards |= LuckyDrawBoxLayer::giveReward(IntValueFromString(code), IntValueFromString(count));
    }
    if (wonCards) rightLayer_->checkTempCards();

    int coins = 0;
    for (const Value& prize : record().getRewardsCoinsArray()) {
        CoinInfoUploader::getInstance().appendCoinInfo(CoinInfoUploader::CoinInfoType::LuckyBox,
                                                       IntValueFromString(prize));
        coins += IntValueFromString(prize);
    }
    // The cap applies to the rain alone, while each prize is reported in full: 8000 and 5000 are
    // reported as they are, and 10000 is rained.
    if (coins > 0) rainCoins(std::min(coins, kMostCoinsRained), SceneDepth::kPopUp);
    // Must come last, since both loops read from the holder, and must not be left out, or the next
    // box to close would pay these prizes again.
    record().cleanRewardInHodler();
}

}  // namespace lagoon
