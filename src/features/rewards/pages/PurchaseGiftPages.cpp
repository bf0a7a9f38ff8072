/*
 * Lays out two fixed advertisements for purchases, each with pictures, a note on parchment and its
 * buttons. Everything is decided in the constructors: the price and whether the gift can be
 * received are asked once, so a change shows only when the page is made anew. Taps go straight to
 * the handlers passed in.
 */
#include "features/rewards/pages/PurchaseGiftPages.h"

#include "economy/products/PurchaseManager.h"
#include "features/rewards/GetRewardController.h"
#include "features/rewards/Trimmings.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/helper/NodeShorthands.h"

namespace lagoon {

NewUserGiftPage::NewUserGiftPage(MenuItem::Handler onBuy) {
    addSprite("yunying_diabg.png", 561, 332, 1, 0, *this);
    addSprite(GameHelper::localize("yunying_xslb_only.png"), 562, 194, 1, 0, *this);
    addSprite("sharkbait_shelf.png", 567, 287, 1, 0, *this);
    addSprite("adward_10diabg.png", 681, 370, 1, 0, *this);
    addSprite("up1_shelf.png", 451, 356, 1, 0, *this);
    addSprite("sword_shelf.png", 560, 396, 1, 0, *this);

    const auto note = addChild(parchment({324, 40}), GameHelper::myPos(562, 494));
    // The text is 300 wide, which leaves 12 at each side of the parchment.
    note->addChild(Label::create(GameHelper::getStringByKey("prop_text1"), "Arial", 12, kInk, {300, 0}),
                   note->center());

    // This button gets no picture for the disabled state; it is added enabled.
    const auto buy = MenuItem::createWithNodes(
        makeStretched("anbg3.png", 120), makeStretched("anbg3_cli.png", 120), nullptr, std::move(onBuy));
    const float price = PurchaseManager::sharedManager().getProductPrice(product::kNewPlayerGift);
    addCaption(*buy, GameHelper::formatStringByKey("new_user_buy", price), 12, color::kBlack);
    addActionButton(*this, buy, GameHelper::myPos(562, 578));
}

FirstChargePage::FirstChargePage(MenuItem::Handler onCharge, MenuItem::Handler onReceive) {
    addSprite("yunying_diabg.png", 561, 300, 1, 0, *this);
    // The two coin pictures mirror each other about the middle: 450 and 672 each lie 111 from 561.
    addSprite("versus_coin2.png", 450, 345, 1, 0, *this);
    addSprite("versus_coin2.png", 672, 345, 1, 0, *this)->setFlipX(true);
    addSprite("yunying_dia.png", 561, 300, 0.8f, 0, *this);
    addSprite("award_coin.png", 420, 250, 0.4f, -20, *this);
    addSprite("award_coin.png", 700, 260, 0.3f, 25, *this);
    addSprite(GameHelper::localize("yunying_scjl.png"), 562, 158, 1, 0, *this);

    // Languages other than Chinese get a parchment 10 taller for the same text width of 240.
    const auto note = addChild(parchment(GameHelper::isChinese() ? Size{252, 44} : Size{252, 54}),
                               GameHelper::myPos(562, 442));
    note->addChild(
        Label::create(GameHelper::getStringByKey("first_charge_desc"), "Arial", 11, kInk, {240, 0}),
        note->center());

    // Used only while the constructor runs; each handler moves on into its button, which keeps it.
    const auto addCaptioned = [this](std::string_view key, float width, MenuItem::Handler handler, float x,
                                     bool enabled) {
        const auto button = wideButton(width, std::move(handler));
        addCaption(*button, GameHelper::getStringByKey(key), 12, color::kBlack, "Helvetica-Bold");
        addActionButton(*this, button, GameHelper::myPos(x, 540), enabled);
    };
    addCaptioned("rechenge_now", 90, std::move(onCharge), 442, true);
    // Unless the first purchase gift is waiting, this button is added disabled, and a later
    // setButtonsEnabled(true) does not wake it.
    addCaptioned("get_first_rechatge_gift", 102, std::move(onReceive), 670,
                 GetRewardController::isFirstPurchaseGiftWaiting());
}

}  // namespace lagoon
