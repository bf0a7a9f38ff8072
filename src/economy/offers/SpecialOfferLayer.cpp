/*
 * Builds the offer panel, counts it down and passes a purchase on. The constructor picks the offer
 * from the info and either builds the frame, goods and sale in turn or, when offers are announced
 * by a button, removes itself at once. scheduleTimer redraws the digits each second and closes the
 * panel at zero, sharing SpecialOffer::TIME_REMAINED with the button. A purchase comes back as a
 * notification, upon which purchasedSuccess informs the server and closes the panel. Closing asks
 * for the button unless it is already there.
 */
#include "economy/offers/SpecialOfferLayer.h"

#include <algorithm>

#include "economy/offers/OfferSchedule.h"
#include "economy/offers/SpecialOffer.h"
#include "economy/products/BuyOptionsLayer.h"
#include "economy/ui/PanelParts.h"
#include "foundation/codes/Notifications.h"
#include "foundation/device/AndroidReturnController.h"
#include "foundation/text/ValueText.h"
#include "net/HttpManager.h"

namespace lagoon {

using namespace panel;

namespace {

constexpr float kDigitPitch = 15;
constexpr int kCountdownTag = 100;
constexpr int kBlinkTag = 1001;

}  // namespace

Ref<SpecialOfferLayer> SpecialOfferLayer::create(GameSubLayerTag tag, const Dictionary& info, bool record) {
    return make<SpecialOfferLayer>(tag, info, record);
}

SpecialOfferLayer::SpecialOfferLayer(GameSubLayerTag tag, const Dictionary& info, bool record)
    : GameSubLayer(tag, info, record), offer_(SpecialOffer::runningOfferOf(info)) {
    if (SpecialOffer::IS_OPEN_LAYER) {
        observe(notice::kSpecialOfferPurchased, [this] { purchasedSuccess(); });
        addNormalPanel();
    } else {
        // An empty pop-up would swallow every touch for good.
        run(removeSelf());
        handOverToButton(false);
    }
}

void SpecialOfferLayer::addNormalPanel() {
    panel_ = addChild(make<Node>());
    addFrame();
    // Without an offer the panel is a bare frame, which the player can still close.
    if (!offer_) return;
    addGoods();
    // An offer without a content list gets no price, buy button or countdown, so it does not close
    // by itself.
    if (offer_["content"].isArray()) addSale();
}

void SpecialOfferLayer::addFrame() {
    addTitleBar(*panel_, canvas(480, 97), 1.4f, 1);
    addPicture(*panel_, GameHelper::localize("yunying_spe.png"), canvas(480, 97), 1, 1);
    panel_->addChild(NineSlice::createWithCenter("versus_bg.png", {68, 86, 77, 77}, {318, 232}),
                     fromCenter(0, -20));
    addPicture(*panel_, "versus_languang.png", canvas(480, 192))->setScale(0.75f, 1.4f);
    addPicture(*panel_, "yunying_offbg.png", canvas(320, 194));
    addCloseButton(
        *panel_, canvas(780, 123), [this] { onCloseClick(); }, 1);
}

void SpecialOfferLayer::addGoods() {
    const std::string discount = formatText("tsyh_shuzi_%d.png", IntValueFromString(offer_["discount_num"]));
    // The badge depends on there being a picture for this very discount; otherwise it is left out
    // and the rest of the panel stays the same.
    if (SpriteFrames::find(discount)) {
        const auto badge = addPicture(*panel_, discount, canvas(307, 194));
        addPicture(*badge, "tsyh_zhe.png", badge->at(1, 0.5f) - Vec2{5, 0})->setAnchor(anchor::kLeft);
    }
    addPicture(*panel_, "tzs_scores_bg.png", canvas(480, 456));
    addPicture(*panel_, "versus_coin2.png", canvas(343, 500));
    addPicture(*panel_, "versus_coin3.png", canvas(646, 464));
    addPicture(*panel_, "yunying_dia.png", canvas(480, 498), 0.7f);
    addText(*panel_, text("special_offer_desc"), {.size = 14, .color = {255, 251, 187}}, canvas(480, 284));
}

void SpecialOfferLayer::addSale() {
    // The amount shown is that of the first content entry; further entries are not displayed.
    const int amount = IntValueFromString(offer_["content"].array()[0]["num"]);
    addText(*panel_,
            GameHelper::formatStringByKey("special_offer_cont", amount, IntValueFromString(offer_["price"])),
            {.size = 19, .color = {255, 240, 0}, .bold = true}, canvas(480, 338), 2);
    buyButton_ = roomyButton(Sprite::create("ym_rec.png"), Sprite::create("ym_rec_cli.png"),
                             Sprite::create("ym_rec_gray.png"), 2, [this] { onBuyClick(); });
    addButton(*panel_, captioned(buyButton_, text("buy_now"), {.size = 14, .color = color::kBlack}),
              canvas(480, 407));

    countdown_ = panel_->addChild(make<Node>(), canvas(415, 194), 0, kCountdownTag);
    countdown_->setScale(1.2f);
    countdown_->addChild(getTimeView(changeToTimeStr(SpecialOffer::TIME_REMAINED)));
    schedule("countdown", 1, [this] { scheduleTimer(); });

    // The finished panel starts one page width to the right and slides in within a second.
    panel_->setPositionX(pageWidth());
    panel_->run(moveTo(1, {}));
}

// TIME_REMAINED can be negative. The clamp keeps a minus sign out of the text, since getTimeView
// would look for a picture of it.
std::string SpecialOfferLayer::changeToTimeStr(int seconds) { return countdownText(std::max(seconds, 0)); }

// Each character becomes one picture, 15 units after the last. "01:02:05" makes eight, the first
// at 0 and the last at 105.
Ref<Node> SpecialOfferLayer::getTimeView(std::string_view text) {
    auto view = make<Node>();
    float x = 0;
    for (const char character : text) {
        addPicture(*view, character == ':' ? "+_mh.png" : formatText("+_%c.png", character), {x, 0});
        x += kDigitPitch;
    }
    return view;
}

// The number is drawn before it is lowered. With no button and 3 seconds left, the ticks show 3, 2
// and 1, and the fourth closes the panel. It must return there, as the layer has just been taken
// off the screen.
void SpecialOfferLayer::scheduleTimer() {
    if (SpecialOffer::TIME_REMAINED < 1) return onCloseClick();
    countdown_->removeAllChildren();
    countdown_->addChild(getTimeView(changeToTimeStr(SpecialOffer::TIME_REMAINED)));
    // The blink runs on the holder, which stays while its digits are replaced. The tag keeps a new
    // blink from being added at every tick.
    if (!countdown_->hasAction(kBlinkTag)) countdown_->run(forever(blink(1, 1)), kBlinkTag);
    // While there is a button, it does the counting.
    if (!SpecialOffer::_btnExist) --SpecialOffer::TIME_REMAINED;
}

void SpecialOfferLayer::changeBtnStatus(bool enabled) {
    // There is no button when the offer had no sale to show.
    if (buyButton_) buyButton_->setEnabled(enabled);
}

void SpecialOfferLayer::onBuyClick() {
    GameHelper::playButtonSound();
    // create has already passed the order to the PurchaseManager when it returns. It gives null
    // for an invalid index or an empty store id, and then nothing is added.
    if (const auto order = BuyOptionsLayer::create(product::kSpecialOffer))
        addChild(order)->setDelegate(this);
}

void SpecialOfferLayer::purchasedSuccess() {
    // Unsubscribing first makes sure that one panel reports one purchase, even if the notification
    // is posted again.
    stopObserving(notice::kSpecialOfferPurchased);
    if (!offer_) return;
    changeBtnStatus(false);
    // The answer is ignored: the panel closes whether or not the server accepts the report.
    HttpManager::sharedManager().purchaseActivityReward(IntValueFromString(offer_["sid"]), 1,
                                                        offer_["pay_type"].text(), [](const std::string&) {});
    onCloseClick();
}

void SpecialOfferLayer::onCloseClick() {
    stopObserving(notice::kSpecialOfferPurchased);
    AndroidReturnController::sharedController().close();
    GameHelper::playButtonSound();
    removeFromParent();
    handOverToButton(true);
}

void SpecialOfferLayer::handOverToButton(bool animated) {
    // A button already on screen needs no second request. The flag tells its receiver whether the
    // appearance is to be animated.
    if (!SpecialOffer::_btnExist)
        postNotification(notice::kSpecialOfferBtnAppear, StringFromBoolValue(animated));
}

}  // namespace lagoon
