/*
 * Puts up the offer to buy a super weapon and settles what becomes of it. The offer appears after
 * a delay with the board marked busy, and its two callbacks lead to the sale or to closing. Both
 * closing and a completed unlock hand control back to continueLevelUps, so the chain of level-ups
 * goes on whichever way the player decides. buySuperWeaponAlert_ tells that an offer is up.
 */
#include "battle/bars/GameBottomLayer.h"
#include "battle/scene/MainGameScene.h"
#include "battle/scene/SceneLayout.h"
#include "battle/scene/SuperWeaponFacts.h"
#include "data/DataManager.h"
#include "economy/products/PurchaseManager.h"

namespace lagoon {

int MainGameScene::getCoinsWithWeaponType(SuperWeaponType type) {
    return isSuperWeapon(type) ? factsOf(type).unlockCoins : 0;
}

std::string_view MainGameScene::getIconNameWithType(SuperWeaponType type) {
    return isSuperWeapon(type) ? factsOf(type).icon : std::string_view();
}

void MainGameScene::showSuperWeaponBuyLayerWithType(SuperWeaponType type, float delay) {
    // Even with nothing to offer the chain has to be continued, or it would stop at this step.
    if (buySuperWeaponAlert_ || DataManager::sharedManager().isSuperWeaponAvailable(type))
        return continueLevelUps();
    // Set before the timer starts, so the board counts as busy during the delay too.
    boardBusy_ = true;
    scheduleOnce("superWeaponOffer", delay, [this, type] {
        const auto alert = GameHelper::showBuyIntroduceLayer(
            getCoinsWithWeaponType(type), getIconNameWithType(type), [this, type] { buySuperWeapon(type); },
            [this] { closeBuySuperWeaponAleart(); },
            PurchaseManager::sharedManager().getProductPrice(product::ofSuperWeapon(type)));
        buySuperWeaponAlert_ = addChild(alert, GameHelper::getCenter(), SceneDepth::kPrompt);
    });
}

void MainGameScene::buySuperWeapon(SuperWeaponType type) {
    GameHelper::playButtonSound();
    if (check(isSuperWeapon(type), "超级武器code范围错误，应在[1, 4]之间")) {
        sell(product::ofSuperWeapon(type), SceneDepth::kFront);
    }
}

void MainGameScene::closeBuySuperWeaponAleart() {
    closeAlertLayer();
    continueLevelUps();
    showShoptips();
}

void MainGameScene::superWeaponIsUnLuckWithData(const Value& info) {
    const auto type = static_cast<SuperWeaponType>(IntValueFromString(info["type"]));
    if (!isSuperWeapon(type)) return;
    const SuperWeaponFacts facts = factsOf(type);
    grantCoins(facts.unlockCoins);
    CoinInfoUploader::getInstance().appendCoinInfo(facts.income, facts.unlockCoins);
    // The member is cleared along with the node, so the test at the top of
    // showSuperWeaponBuyLayerWithType lets a later offer through.
    if (buySuperWeaponAlert_) std::exchange(buySuperWeaponAlert_, nullptr)->removeFromParent();
    bottomLayer_->switchSuperWeapon(type);
    continueLevelUps();
}

}  // namespace lagoon
