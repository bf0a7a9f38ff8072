/*
 * Turns taps on the battle scene's menu items into actions. A tap enters through runMenuCommand,
 * which guards it, and performMenuCommand picks the action by tag; tags without a case of their
 * own go to openSublayerByTag. Openers that ask acceptsCommands do nothing while the board is busy
 * or the bottom bar is in a trial. Logging out has two routes, logOut for visitors and didLogOut
 * on a notification, and both reach returnToLaunch through a short timer.
 */
#include "battle/bars/GameBottomLayer.h"
#include "battle/bars/GameTopLayer.h"
#include "battle/scene/MainGameScene.h"
#include "battle/scene/SceneLayout.h"
#include "data/DataManager.h"
#include "data/identity/FetionController.h"
#include "features/settings/SettingLayer.h"
#include "foundation/codes/Notifications.h"
#include "foundation/device/AndroidReturnController.h"
#include "net/update/VersionUpdateController.h"
#include "platform/Activity.h"
#include "shell/LaunchScene.h"

namespace lagoon {
namespace {

using Tag = GameSubLayerTag;

constexpr float kLogOutSeconds = 1;
constexpr float kLoggedOutSeconds = 0.2f;

void openNewVersionPage() {
    const std::string& url = VersionUpdateController::sharedController().getNewVersionUrl();
    if (!url.empty()) platform::openUrl(url);
}

}  // namespace

void MainGameScene::runMenuCommand(GameSubLayerTag tag) {
    // During a trial on the bottom bar Reinforce is the one tag let through; the rest are dropped
    // without a sound.
    if (menuClickGuard_ || isDimmed() || (bottomLayer_->isTrial() && tag != Tag::Reinforce)) return;
    // Held just for the length of this call: it stops a command that would start another from
    // inside itself, not a second tap made afterwards.
    menuClickGuard_ = true;
    GameHelper::playButtonSound();
    performMenuCommand(tag);
    menuClickGuard_ = false;
}

void MainGameScene::performMenuCommand(GameSubLayerTag tag) {
    switch (tag) {
        case Tag::AutoFire: return clickAutoFireItem();
        case Tag::Settings:
            if (acceptsCommands())
                addChild(SettingLayer::create(), GameHelper::visibleOrigin(), SceneDepth::kPopUp);
            return;
        case Tag::MenuGroup:
            if (acceptsCommands()) topLayer_->topMenusClicked();
            return;
        case Tag::NewVersion: return openNewVersionPage();
        case Tag::ReinforceTeaching:
        // Listed so that these two do not reach the default case and get opened as pop-ups.
        case Tag::VersusTeaching: return;
        case Tag::BadgeTeaching:
            if (!DataManager::sharedManager().isTutorialOpenedByKey("badge_open")) showBadgeTeach();
            return;
        case Tag::OnlineRewards: return onlineRewardClicked();
        case Tag::Logout: return logOut();
        default: return openSublayerByTag(tag);
    }
}

bool MainGameScene::acceptsCommands() const { return !boardBusy_ && !bottomLayer_->isTrial(); }

void MainGameScene::openSublayerByTag(GameSubLayerTag tag) {
    if (acceptsCommands()) open(tag);
}

void MainGameScene::bottomLayerPropShopClicked(const Dictionary& info) {
    if (!acceptsCommands()) return;
    // Comes after the check, so a refused tap leaves the shop's emitter as it was.
    bottomLayer_->setShopEmitterVisible(false);
    open(Tag::PropShop, info);
}

void MainGameScene::bottomLayerPurchaseClicked(const Dictionary& info) {
    if (acceptsCommands()) open(Tag::Purchase, info);
}

void MainGameScene::showFetionRanking() {
    if (!FetionController::getInstance().isVisitorLogin()) open(Tag::FetionRanking);
}

void MainGameScene::closeAlertLayer() {
    GameHelper::playButtonSound();
    AndroidReturnController::sharedController().close();
    // The member is emptied before the alert is removed, so a second call finds nothing left to
    // close.
    if (buySuperWeaponAlert_) std::exchange(buySuperWeaponAlert_, nullptr)->removeFromParent();
}

void MainGameScene::openPurchaseLayer() {
    closeAlertLayer();
    bottomLayerPurchaseClicked(Dictionary::none());
}

void MainGameScene::logOut() {
    DataManager& data = DataManager::sharedManager();
    // The scene's constructor reads this flag to choose between willStartGame and the plain
    // background.
    data.gameStarted = false;
    postNotification(notice::kChangeHttpEnable, "0");
    if (FetionController::getInstance().isVisitorLogin()) {
        // The save is closed first: the launch scene loads it again as soon as it is built.
        unpaused_.scheduleOnce("logOut", kLogOutSeconds, [this] {
            DataManager::sharedManager().deleteDataManager();
            returnToLaunch();
        });
    } else {
        // No scene change is scheduled on this path; didLogOut does that when kFetionDidLogout
        // arrives.
        GameHelper::fetionLogout();
        data.deleteDataManager();
    }
    GameHelper::showMessage(GameHelper::getStringByKey("Logout"));
}

void MainGameScene::didLogOut() {
    DataManager::sharedManager().enableDataSaveSchedule(false);
    // A repeated notification must not set off a second return.
    stopObserving(notice::kFetionDidLogout);
    unpaused_.scheduleOnce("logOut", kLoggedOutSeconds, [this] { returnToLaunch(); });
}

void MainGameScene::returnToLaunch() {
    pauseGame();
    // The observers go before the scene is replaced, so the battle being left does not react to
    // what the launch scene posts.
    stopObservingAll();
    Director::shared().runScene(LaunchScene::scene());
}

}  // namespace lagoon
