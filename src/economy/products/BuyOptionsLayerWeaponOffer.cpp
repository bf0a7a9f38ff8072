/*
 * Puts together the screen that offers one weapon and carries out the player's choice of payment.
 * `showNewWeaponBuyLayer` lays down the mask, the board and the weapon, then adds either a note
 * that the weapon is owned or the price buttons. The money button leads to the common product
 * order; the diamond button checks the level, takes the cost through `pay` and unlocks the cannon
 * on the spot. A player who can't pay is sent on by a notification after this layer has been told
 * to close.
 */
#include "data/DataManager.h"
#include "economy/products/BuyOptionsLayer.h"
#include "economy/products/PurchaseManager.h"
#include "economy/ui/PanelParts.h"
#include "economy/weapons/WeaponForSale.h"
#include "foundation/codes/Notifications.h"
#include "foundation/dialogs/UICustomLayerBuilder.h"
#include "foundation/widgets/MaskLayer.h"

namespace lagoon {

using namespace panel;

namespace {

constexpr Color kInk{40, 20, 0};
constexpr TextStyle kRemarkStyle{.color = kInk, .anchor = anchor::kLeft};
constexpr TextStyle kPriceStyle{.size = 13, .color = kInk, .bold = true};
constexpr int kAlertDepth = 20;

// Serves both as part of the cannon's pitch and as the refusal in `buyWeponWithDiamond`, so the
// level promised and the level demanded read the same.
std::string diamondConditionText(WeaponCode code) {
    const int level = DataManager::sharedManager().newWeapon.getUnLockWeaponLevel(code);
    return GameHelper::formatStringByKey("can_buy_weapon", level, text("diam"));
}

}  // namespace

void BuyOptionsLayer::showNewWeaponBuyLayer(int weapon) {
    GameHelper::addFrameCacheWithNames({"buy", "prop_shop"});
    // The mask goes in before the board, so that the parts added after it are drawn on top.
    addChild(MaskLayer::create(120, true, false));
    addOfferBoard();
    const WeaponForSale offered{weapon};
    addWeapon(offered);
    // An owned weapon still shows its picture and pitch but gets no buttons, so this screen can't
    // sell it twice.
    if (offered.isOwned()) {
        addText(*this, text("have_got"), {.color = kInk, .anchor = anchor::kLeft, .width = 90},
                canvas(435, 324));
    } else {
        addPriceButtons(offered);
    }
}

void BuyOptionsLayer::addOfferBoard() {
    const auto board = Sprite::create("wood_board.png");
    const Size size{board->width() + 32, board->height() + 21};
    const auto frame = addBoard(*this, "shtj_bg.png", 32, size, GameHelper::getCenter());
    frame->addChild(board, frame->at(0.5f, 0.495f));
    addPicture(*frame, "pay_zhi.png", frame->at(0.65f, 0.49f));
    addButton(*frame, button("top_close", [this] { closeButtonClicked(); }), frame->at(1, 1) - Vec2{52, 9});
}

void BuyOptionsLayer::addWeapon(const WeaponForSale& weapon) {
    const auto stand = addPicture(*this, "pay_bg.png", canvas(220, 225));
    Ref<Sprite> picture = weapon.picture();
    // A weapon without a picture of its own gets a coin icon picked by the product's amount.
    if (!picture) {
        picture =
            GameHelper::getCoinIcon(PurchaseManager::sharedManager().getProductCount(index_), false, 0, true);
    }
    stand->addChild(picture, stand->center())->shrinkToFit(80, 64);
    addText(*this, weapon.name(), {.color = kInk}, canvas(220, 316));

    // `cannon()` is asked only when the weapon is no super weapon, here and in `addPriceButtons`.
    const std::string pitch = weapon.isSuperWeapon()
                                  ? GameHelper::formatStringByKey("the_skil_is_socool", getProductPrice())
                                  : GameHelper::formatStringByKey("free_weapon", getProductPrice(),
                                                                  diamondConditionText(weapon.cannon()));
    addText(*this, pitch, {.color = {255, 247, 125}, .anchor = anchor::kTop, .width = 120}, canvas(220, 340));
}

void BuyOptionsLayer::addPriceButtons(const WeaponForSale& weapon) {
    addText(*this, text("buy_option_method"), kRemarkStyle, canvas(410, 205));
    if (!weapon.isSuperWeapon()) {
        // `weapon` is captured by value: the reference leads to a local of
        // `showNewWeaponBuyLayer`, which is gone when the button is pressed.
        const auto forDiamonds = button("pay_1", [this, weapon] { buyWeponWithDiamond(weapon.cannon()); });
        const std::string price = formatText("%d %s", getBuyWeaponCost(index_).diamonds, text("diam"));
        addButton(*this, captioned(forDiamonds, price, kPriceStyle), canvas(514, 278));
    }
    const std::string price = formatText(byLanguage("￥%.2f", "$%.2f"), getProductPrice());
    // With both buttons, diamonds sit at 278 and money at 394. A super weapon has the money button
    // alone, at 334, about halfway between them.
    addButton(*this, captioned(button("pay_1", [this] { buyWeponWithRMB(); }), price, kPriceStyle),
              canvas(514, weapon.isSuperWeapon() ? 334 : 394));
}

void BuyOptionsLayer::buyWeponWithRMB() {
    GameHelper::playButtonSound();
    buyProductClicked();
}

void BuyOptionsLayer::buyWeponWithDiamond(WeaponCode code) {
    DataManager& data = DataManager::sharedManager();
    // Reaching the level is enough: with an unlock level of 10, a player at 10 passes and one at 9
    // is refused. The test comes before `pay`, so a refusal costs nothing.
    if (data.getUserLevel() < data.newWeapon.getUnLockWeaponLevel(code)) {
        GameHelper::showMessage(diamondConditionText(code));
        return;
    }
    // When `pay` fails it has already raised the alert or sent the player on, so there is nothing
    // to add here.
    if (!pay(getBuyWeaponCost(index_))) return;
    GameHelper::playButtonSound();
    data.newWeapon.setNewWeaponUnlockWithCode(code);
    closeButtonClicked();
}

// Diamonds decide: coins are looked at only if the cost names no diamonds. A cost of 5 diamonds
// and 300 coins takes the 5 diamonds and leaves the coins alone.
bool BuyOptionsLayer::pay(WeaponCost cost) {
    DataManager& data = DataManager::sharedManager();
    if (cost.diamonds > 0) {
        const bool paid = data.offsetUserDiamonds(-cost.diamonds);
        paid ? GameHelper::postUpdateDiamondNote() : clickBuyDiamond();
        return paid;
    }
    if (data.offsetUserCoins(-cost.coins)) {
        GameHelper::postUpdateCoinNote();
        return true;
    }
    // Unlike a lack of diamonds, which closes the offer at once, a lack of coins asks first. The
    // offer stays open beneath the alert, and `alert_` holds the node so that either answer can
    // remove it.
    alert_ = addChild(UICustomLayerBuilder::alertLayerForCoins(
                          text("no_enough_coins"), false, [this] { clickBuyCoin(); },
                          [this] { closeAlertLayer(); }, this, UICustomLayerType::Confirm),
                      kAlertDepth);
    return false;
}

// Also called straight from `pay`, when no alert is up; `closeAlertLayer` then does nothing.
void BuyOptionsLayer::clickBuyDiamond() {
    closeAlertLayer();
    closeButtonClicked();
    postNotification(notice::kBuyWeaponInsufficientDiamond);
}

void BuyOptionsLayer::clickBuyCoin() {
    closeAlertLayer();
    closeButtonClicked();
    postNotification(notice::kBuyWeaponInsufficientCoin);
}

void BuyOptionsLayer::closeAlertLayer() {
    // `alert_` is emptied before the node is removed, so a repeated call finds nothing to do,
    // while the local reference keeps the node alive through its removal.
    if (const Ref<Node> alert = std::exchange(alert_, nullptr)) alert->removeFromParent();
}

}  // namespace lagoon
