/*
 * Opens the map chooser, changes the map behind a wave and brings the battle back afterwards.
 * While the chooser is open, mapChanging_ stops the frame loop, the bars are hidden and the fish
 * are driven off. A new map waits for its wave to pass, the current one needs none, and both ways
 * end in settleOnMap, which shows the bars again and lets waiting levels go on. waveSprite_ also
 * tells whether a wave is under way, and waves for shoals share it.
 */
#include <algorithm>

#include "battle/bars/GameBottomLayer.h"
#include "battle/bars/GameLeftLayer.h"
#include "battle/bars/GameRightLayer.h"
#include "battle/bars/GameTopLayer.h"
#include "battle/fish/GameFishLayer.h"
#include "battle/scene/MainGameScene.h"
#include "battle/scene/SceneLayout.h"
#include "battle/scene/pieces/SpecialOfferButton.h"
#include "battle/sea/ChangeBackground.h"
#include "battle/sea/GameBackgroundLayer.h"
#include "data/DataManager.h"
#include "features/missions/MissionController.h"
#include "net/HttpManager.h"
#include "net/ServerReply.h"

namespace lagoon {
namespace {

constexpr float kFleeSpeed = 9;
constexpr float kBarSlideSeconds = 1;
// Has to agree with the constant of the same name in LevelUp.cpp. That one decides at which levels
// levelRewardReady_ is cleared, this one at which levels the gift is asked for.
constexpr int kLevelsPerLimitedGift = 10;
constexpr std::string_view kLimitedGiftTab = "2";

/// The first map that the player could have but has never been shown.
std::optional<int> mapToTeach() {
    const DataManager& data = DataManager::sharedManager();
    for (int map = 0; map < kMapCount; ++map) {
        // Reaching a higher level than the map needs is enough, unlike mapOfLevel, which wants the
        // exact level. A map missed earlier is therefore still found here.
        const bool reached = data.getUserLevel() >= data.isUnlockBackGroundLevel(map);
        if (reached && !data.isBackGroundIsShow(map) && !data.getIsShowTeach(map)) return map;
    }
    return std::nullopt;
}

}  // namespace

void MainGameScene::updataChangeBackground() {
    ChangeBackground::isEnterGame = true;
    openMapChooser(mapToTeach());
}

void MainGameScene::openBackgroundChangeLayer(const Dictionary& info, bool record) {
    ChangeBackground::isChangeBackground = true;
    openMapChooser(std::nullopt, info, record);
}

void MainGameScene::openMapChooser(std::optional<int> teachMap, const Dictionary& info, bool record) {
    const auto chooser = ChangeBackground::create(GameSubLayerTag::ChangeBackground, info, record);
    addChild(chooser, SceneDepth::kOverPopUps)->setDelegate(this);
    if (teachMap) chooser->showTeachingWithType(*teachMap);
}

void MainGameScene::changeBackgroundDidOpen() {
    // Until settleOnMap clears this, step returns at once and fireBulletsAtTarget fires nothing.
    mapChanging_ = true;
    setAllLayerVisible(false);
    fishLayer_->fishDriveAwayWithSpeed(kFleeSpeed);
}

void MainGameScene::changeBackgroundBeginChangeWithType(int map) {
    DataManager& data = DataManager::sharedManager();
    // No second wave may start while one is rolling: it would replace waveSprite_, and the first
    // would never be removed. In both cases no image change follows, so the battle is settled
    // right here.
    if (map == data.getNowUseBackgroundType() || waveSprite_) return settleOnMap(true);
    waveSprite_ = addChild(GameBackgroundLayer::createWave(), SceneDepth::kWave);
    backgroundLayer_->changeImage(map, waveSprite_);
    data.setNowUseBackgroundType(map);
}

void MainGameScene::gameFishLayerShoalWillBegin() {
    // A wave already on its way serves for the shoal too.
    if (waveSprite_) return;
    waveSprite_ = addChild(GameBackgroundLayer::createWave(), SceneDepth::kWave);
    backgroundLayer_->changeWithWave(waveSprite_);
}

void MainGameScene::gameBackgroundImageDidChange() {
    // Emptying the member also allows the next wave to start.
    if (waveSprite_) std::exchange(waveSprite_, nullptr)->removeFromParent();
    settleOnMap(false);
}

void MainGameScene::settleOnMap(bool upload) {
    mapChanging_ = false;
    setAllLayerVisible(true);
    if (!DataManager::sharedManager().gameStarted) willStartGame();
    // Comes before continueLevelUps, which may raise the level and open a board. The gift is
    // judged by the level the player holds now, and is passed over while higher ones are due.
    checkLevelLimitGift(upload);
    // Also releases boardBusy_, which introduceLevelContent leaves set when a new level opens the
    // chooser.
    continueLevelUps();
}

void MainGameScene::setAllLayerVisible(bool visible) {
    topLayer_->enableMenuDisplay(visible, true);
    topLayer_->showTopLevel(visible, true);
    rightLayer_->showLayer(visible, true);
    leftLayer_->showLayer(visible, true);
    bottomLayer_->showLayer(visible, true, true);
    MissionController::sharedController().setVisible(visible);
    // Removed, not hidden, so it does not come back with the bars.
    if (!visible) removeChildByTag(SceneTag::kBuildingTip);
    // The trial banner would lie across the map cards; its countdown waits with the frame loop.
    if (const Ref<Node> banner = childByTag(SceneTag::kTrialBanner)) banner->setVisible(visible);
    if (const Ref<Node> offer = childByTag(SceneTag::kOfferButton)) {
        offer->run(moveTo(kBarSlideSeconds, SpecialOfferButton::place(visible)));
    }
}

void MainGameScene::checkLevelLimitGift(bool upload) {
    const DataManager& data = DataManager::sharedManager();
    const int level = data.getUserLevel();
    // At level 20 with finalLevel_ 21 nothing is asked, because the player is about to move on; at
    // 20 with finalLevel_ 20 the request goes out, once.
    if (levelRewardReady_ || level < finalLevel_ || level % kLevelsPerLimitedGift != 0 || isDimmed()) return;
    if (data.userDefault.getBoolValueForKey(formatText("levelLimit%d_isTimeOut", level))) return;

    // Set before the reply arrives, so that another map change in the meantime does not send a
    // second request.
    levelRewardReady_ = true;
    HttpManager& server = HttpManager::sharedManager();
    if (upload) server.uploadGameInfo();
    server.getActivityInfo("levelLimit",
                           guard([this](const std::string& reply) { openLevelLimitGift(reply); }));
}

void MainGameScene::openLevelLimitGift(const std::string& replyText) {
    const ServerReply reply(replyText);
    if (!reply.isLegal()) return continueLevelUps();
    // Read afresh when the reply comes, so a level gained while waiting changes which gift is
    // looked for.
    const int level = DataManager::sharedManager().getUserLevel();
    const auto isOnOffer = [name = formatText("levelLimit%d", level)](const Value& gift) {
        return IntValueFromString(gift["status"]) == 0 && gift["name_en"].text() == name;
    };
    if (std::ranges::none_of(reply.data()["list"].array(), isOnOffer)) return;
    open(GameSubLayerTag::GetReward,
         {{"type", kLimitedGiftTab}, {"index", std::to_string(level / kLevelsPerLimitedGift - 1)}});
}

}  // namespace lagoon
