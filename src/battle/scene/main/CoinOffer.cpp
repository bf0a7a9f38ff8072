/*
 * Offers coins to a player who can barely pay for a shot. Firing stops, then either the shop opens
 * or a prompt with a countdown appears. The prompt carries its own remaining seconds, and buying
 * or running out of time both end in `closeGoldShortagePrompt`, which undoes what showing it set
 * up.
 */
#include "battle/bars/GameBottomLayer.h"
#include "battle/scene/MainGameScene.h"
#include "battle/scene/SceneLayout.h"
#include "data/DataManager.h"
#include "economy/shop/PropShopLayer.h"
#include "features/missions/MissionController.h"

namespace lagoon {
namespace {

constexpr std::string_view kCountdownTimer = "goldShortage";
constexpr int kCountdownLabelTag = 3001;

}  // namespace

void MainGameScene::offerCoinsIfShort() {
    DataManager& data = DataManager::sharedManager();
    const int cost = GameHelper::getCannonLevel(bottomLayer_->getGameCannon()->getNewWeaponType());
    // A balance equal to the cost already counts as short: at a cost of 30, 30 coins bring the
    // offer and 31 don't.
    if (coinOfferShown_ || data.user.getNowMultiple() != 1 || data.getUserCoins() > cost) return;

    coinOfferShown_ = true;
    autoFire_ = false;
    stopFireBullets();
    if (data.isShowPurchaseLayer()) {
        PropShopLayer::s_bDirectBuyCoinNeedOpen = true;
        openPropshopLayer(Dictionary::none(), true);
        data.purchase.addOpenPurchaseNumber(1);
    } else if (!childByTag(SceneTag::kGoldShortage)) {
        showGoldShortagePrompt();
    }
}

void MainGameScene::showGoldShortagePrompt() {
    const auto prompt = GameHelper::showGoldUnenoughPrompt([this] { onGoldBuyBtnClick(); });
    addChild(prompt, SceneDepth::kGoldShortage, SceneTag::kGoldShortage);
    MissionController::offsetPromptCount(1);
    schedule(kCountdownTimer, 1, [this] { scheduleGoldDiscountTime(); });
}

void MainGameScene::scheduleGoldDiscountTime() {
    const Ref<Node> prompt = childByTag(SceneTag::kGoldShortage);
    // The seconds are kept as text on the prompt: "60" becomes 59. A missing prompt or a value of
    // another type counts as 0 and ends the countdown.
    const auto* stored = prompt ? std::any_cast<std::string>(&prompt->userObject) : nullptr;
    const int seconds = stored ? IntValueFromString(*stored) - 1 : 0;
    if (seconds < 1) return closeGoldShortagePrompt();

    prompt->userObject = std::to_string(seconds);
    if (const auto label = prompt->childByTag<TextNode>(kCountdownLabelTag)) {
        label->setText(GameHelper::formatStringByKey("gold_unenough_time", seconds));
    }
}

void MainGameScene::onGoldBuyBtnClick() {
    closeGoldShortagePrompt();
    sell(product::kHalfPriceCoins, SceneDepth::kOverPopUps);
}

void MainGameScene::closeGoldShortagePrompt() {
    unschedule(kCountdownTimer);
    removeChildByTag(SceneTag::kGoldShortage);
    // Clearing the flag lets the offer come again.
    coinOfferShown_ = false;
    // Balances the +1 from `showGoldShortagePrompt`.
    MissionController::offsetPromptCount(-1);
}

}  // namespace lagoon
