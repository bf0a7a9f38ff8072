// How the bottom bar introduces a super weapon: the guided trial shot, and the alert that offers it for sale.

#include "battle/bars/GameBottomLayer.h"
#include "data/DataManager.h"
#include "economy/products/BuyOptionsLayer.h"
#include "economy/products/PurchaseManager.h"
#include "foundation/codes/Notifications.h"
#include "foundation/device/AndroidReturnController.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr int kGuideMaskTag = 11;
constexpr int kGuideFingerTag = 15;
constexpr int kGuideTextTag = 16;
constexpr int kGuideTextDepth = 11;
constexpr int kTopmostDepth = 100;
constexpr float kGuideTextWidth = 200;
/// From this content's level on, a repeated torpedo trial is not reported again.
constexpr int kVeteranContent = 68;

// The trial's blue shark waits here.
Vec2 guideHole() { return GameHelper::caculatePosition2(GameHelper::getCenter(), {-210, 0}); }
Vec2 guideTarget() { return GameHelper::caculatePosition2(GameHelper::getCenter(), {-230, 20}); }

// The torpedo and the net take the masked way in `fireSuperWeapon`, so of the four weapons only
// the tide and the shark get their text from here.
std::string_view guideTextKey(SuperWeaponType type) {
    if (type == SuperWeaponType::Tide) return "super_weapon_tide";
    return type == SuperWeaponType::Shark ? "super_weapon_shark" : "tutorial_tip_5";
}

// All three must hold: the torpedo, a player who can unlock content 68, and a trial of it already
// on record. `endTrialShot` then leaves the delegate untold.
bool isRepeatedTorpedoTrial(SuperWeaponType type) {
    return type == SuperWeaponType::Torpedo && GameHelper::canUnlockContent(kVeteranContent) &&
           DataManager::sharedManager().getExperienceSuperWeapon(type);
}

}  // namespace

// The torpedo and the net need a target, so a mask leads the player to one tap, which fires at a
// fixed point. For the others a text and a finger are shown and nothing is fired here;
// `endTrialShot` clears them away at the next shot.
void GameBottomLayer::fireSuperWeapon() {
    if (trialType_ == SuperWeaponType::None) return;

    if (trialType_ == SuperWeaponType::Torpedo || trialType_ == SuperWeaponType::BigNet) {
        auto hole = Sprite::create("mask_00.png");
        hole->setScaleX(1.5f);
        const auto fire = [this] { chickFireSuperWeapon(); };
        const Vec2 origin = GameHelper::visibleOrigin();
        // The mask itself is placed at the visible origin, so places inside it are given less that
        // origin. With an origin of (0, 40), a hole meant for (300, 320) is passed as (300, 280)
        // and lands at 320 again.
        auto mask = GameHelper::blackMaskWithPositionAndMenuSelect(hole, guideHole() - origin, fire, fire);
        mask->addChild(GameHelper::fingerSpriteAtPosition(guideTarget() - origin));
        addChild(mask, origin, kTopmostDepth, kGuideMaskTag);
        postNotification(notice::kEnergyClosed);
        return;
    }

    const std::string text = GameHelper::getStringByKey(guideTextKey(trialType_));
    addChild(GameHelper::showBlackMessageWithStr(text, kGuideTextWidth),
             GameHelper::getCenter() + Vec2{0, 50}, kGuideTextDepth, kGuideTextTag);
    addChild(GameHelper::fingerSpriteAtPosition(GameHelper::getCenter()), kTopmostDepth, kGuideFingerTag);
}

void GameBottomLayer::chickFireSuperWeapon() {
    // The shot comes first and ends the trial through `endTrialShot`, so `trialType_` is already
    // None when the mask goes and the delegate hears that the lesson is over.
    fireSuperWeaponAtTarget(guideTarget(), true);
    removeChildByTag(kGuideMaskTag);
    if (delegate_) delegate_->teachisOver();
}

// Runs at every shot through `fireSuperWeaponAtTarget`, on trial or not.
void GameBottomLayer::endTrialShot() {
    removeChildByTag(kGuideTextTag);
    removeChildByTag(kGuideFingerTag);
    // The type is cleared before the delegate is called, so a new trial type set during that call
    // is not wiped out afterwards.
    const SuperWeaponType tried = std::exchange(trialType_, SuperWeaponType::None);
    if (trial_ && delegate_ && !isRepeatedTorpedoTrial(tried)) delegate_->experienceSuperWeaponIsOver(tried);
}

// The purchase alert

std::string GameBottomLayer::getMessagetWithWeaponTag(SuperWeaponType type) {
    // Without a valid weapon there is neither a product nor a text, and the result is empty. Type
    // 2 uses the text "energy_switch2", with the price filled in.
    if (!isSuperWeapon(type)) return {};
    const double price = PurchaseManager::sharedManager().getProductPrice(product::ofSuperWeapon(type));
    return GameHelper::formatStringByKey(formatText("energy_switch%d", static_cast<int>(type)), price);
}

void GameBottomLayer::showPurchaseAlert(Ref<Node> alert) {
    // Only one alert is held at a time. The earlier one must go first, or the member would lose
    // track of it while it stays on the screen.
    if (purchaseAlert_) purchaseAlert_->removeFromParent();
    purchaseAlert_ = addChild(std::move(alert), kTopmostDepth);
}

void GameBottomLayer::witchAlertLayerClick() {
    closeAlertLayer();
    // The type is the one that `superWeaponClickWithIndex` noted. The alert is closed before this
    // test, so it goes away even when there is nothing to sell.
    if (!check(isSuperWeapon(lastChosenType_), "超级武器code范围错误，应在[1, 4]之间")) return;
    if (auto purchase = BuyOptionsLayer::create(product::ofSuperWeapon(lastChosenType_))) {
        addChild(purchase, kTopmostDepth);
    }
}

void GameBottomLayer::openPurchaseLayer() {
    closeAlertLayer();
    if (delegate_) delegate_->bottomLayerPurchaseClicked(Dictionary::none());
}

void GameBottomLayer::closeAlertLayer() {
    GameHelper::playButtonSound();
    AndroidReturnController::sharedController().close();
    // The member is emptied as the node is removed, so closing again or showing a new alert does
    // not touch the old one.
    if (purchaseAlert_) std::exchange(purchaseAlert_, nullptr)->removeFromParent();
}

}  // namespace lagoon
