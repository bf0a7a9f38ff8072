/*
 * Receives answers from the shop, the missions and the server and turns them into scene changes.
 * Coins and energy are booked in the player's data before the bottom bar redraws, since the bar
 * has to show the new amount. Layers are hung at a depth from SceneDepth, which decides what they
 * cover.
 */
#include "battle/bars/GameBottomLayer.h"
#include "battle/bars/GameTopLayer.h"
#include "battle/scene/MainGameScene.h"
#include "battle/scene/SceneLayout.h"
#include "data/DataManager.h"
#include "features/lottery/RewardedHistoryLayer.h"
#include "net/CoinInfoUploader.h"

// The short answers to the shop, the badges, the missions and the server.

namespace lagoon {

// The booked amount is the product: 2000 coins with a count of 3 grant and report 6000.
void MainGameScene::changeCoinSucceeded(int coins, int count, int /*diamonds*/) {
    grantCoins(coins * count);
    CoinInfoUploader::getInstance().appendCoinInfo(CoinInfoUploader::CoinInfoType::Confirmed, coins * count);
}

// Answers whether the energy was used at once; with `use` false nothing changes here.
bool MainGameScene::propShopDidBuyEnergy(float energy, int /*diamonds*/, bool use) {
    if (!use) return false;
    DataManager::sharedManager().addExtraEnergy(energy);
    bottomLayer_->updateEnergyBarWithActions(true);
    return true;
}

// Shows the coins without crediting them, unlike `grantCoins`.
void MainGameScene::pawnCoinsWithPosition(int coins, Vec2 /*point*/) {
    rainCoins(coins, SceneDepth::kPopUp);
    bottomLayer_->updateCoinsBoard();
}

void MainGameScene::missionStarted(Ref<Node> layer) {
    if (!layer->parent()) addChild(layer, SceneDepth::kMission);
}

// A result layer that already has a parent is left alone, and the banner ad with it.
void MainGameScene::missionEnded(Ref<Node> resultLayer) {
    if (resultLayer->parent()) return;
    addChild(resultLayer, SceneDepth::kPrompt);
    GameHelper::destroyBannerAd();
}

void MainGameScene::missionRewardReceived(const Dictionary& gift) {
    const std::string text = GameHelper::getStringByKey("mission_suc_desc");
    addChild(GameHelper::showGiftWithArrary(Array::of({gift}), nullptr, text, true), SceneDepth::kGiftPrompt);
}

void MainGameScene::reshowBagNewPropNum() {
    const DataManager& data = DataManager::sharedManager();
    topLayer_->changeBagNewPropNum(data.prop.propNewAdd + data.user.addBulletNum);
}

void MainGameScene::reshowNewBadgeNum() {
    topLayer_->changeBtnFreshNum(GameSubLayerTag::BadgeCollect,
                                 DataManager::sharedManager().getNewAddBadge());
}

void MainGameScene::onCompensationReceived(const Value& reply) {
    addChild(RewardedHistoryLayer::create(reply["data"].array(), true, true), SceneDepth::kOverPopUps);
}

}  // namespace lagoon
