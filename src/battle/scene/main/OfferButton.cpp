/*
 * Shows the special offer's button in battle, keeps its countdown and hands over the diamonds once
 * the offer is bought. showSpecialOfferBtn sets up the observers, then either pushes the pop-up or
 * places the button at once. The button brings a one-second timer, whose updateSpecialTime
 * refreshes the time or takes the button away when the offer has ended. The static fields of
 * SpecialOffer are shared state, so _btnExist is changed together with the button itself.
 */
#include "battle/bars/GameTopLayer.h"
#include "battle/scene/MainGameScene.h"
#include "battle/scene/SceneLayout.h"
#include "battle/scene/pieces/SpecialOfferButton.h"
#include "data/DataManager.h"
#include "data/gifts/GiftItem.h"
#include "economy/offers/SpecialOffer.h"
#include "foundation/codes/Notifications.h"
#include "foundation/popups/GameSubLayerManager.h"

namespace lagoon {
namespace {

constexpr std::string_view kCountdownTimer = "specialOffer";
constexpr float kArrivalSeconds = 1;

}  // namespace

void MainGameScene::showSpecialOfferBtn() {
    // Until this flag is set there is neither a button nor an observer, so a purchase notice would
    // go unheard here.
    if (!DataManager::sharedManager().userDefault.getBoolValueForKey("CandyTutorial")) return;
    observe(notice::kSpecialOfferBtnAppear,
            [this](const Value& animated) { createSpecialOfferIcon(BoolValueFromString(animated)); });
    observe(notice::kSpecialOfferPurchased, [this] { specialOfferPurchased(); });
    // updateSpecialTime returns early while this is true, so the countdown needs it false.
    specialOffer_->setCanAppear(false);
    // With the pop-up pushed, the button is left to the observer above, whose value says whether
    // it arrives with a movement.
    if (SpecialOffer::IS_OPEN_LAYER) {
        GameSubLayerManager::sharedManager().pushSubLayer(GameSubLayerTag::SpecialOffer,
                                                          specialOffer_->getOfferInfo(), true);
    } else {
        createSpecialOfferIcon(false);
    }
}

void MainGameScene::createSpecialOfferIcon(bool animated) {
    // The request is answered once. The tag check below covers a repeated direct call, which would
    // otherwise add a second button and restart the timer.
    stopObserving(notice::kSpecialOfferBtnAppear);
    if (childByTag(SceneTag::kOfferButton)) return;
    SpecialOffer::_btnExist = true;

    const int discount =
        IntValueFromString(SpecialOffer::runningOfferOf(specialOffer_->getOfferInfo())["discount_num"]);
    const auto button = make<SpecialOfferButton>(discount, [this] { SpecialOfferClick(); });
    const Vec2 place = SpecialOfferButton::place(true);
    // An animated button starts in the centre and travels to its place in one second; otherwise it
    // is put there directly.
    addChild(button, animated ? GameHelper::getCenter() : place, SceneDepth::kOverBars,
             SceneTag::kOfferButton);
    if (animated) button->run(moveTo(kArrivalSeconds, place));
    topLayer_->addSpecialBtnToTop(button->item(), button->title());
    schedule(kCountdownTimer, 1, [this] { updateSpecialTime(); });
}

void MainGameScene::updateSpecialTime() {
    if (specialOffer_->getCanAppear()) return;
    const auto button = childByTag<SpecialOfferButton>(SceneTag::kOfferButton);
    if (!button || !specialOffer_->checkIsExist()) return removeSpecialOfferIcon();
    button->showTimeLeft(specialOffer_->getRemainTimeStr(), specialOffer_->getRemainTime());
    // Takes off one for each one-second tick and holds at zero: 2, 1, 0, 0.
    SpecialOffer::TIME_REMAINED = std::max(SpecialOffer::TIME_REMAINED - 1, 0);
}

void MainGameScene::removeSpecialOfferIcon() {
    unschedule(kCountdownTimer);
    removeChildByTag(SceneTag::kOfferButton);
    SpecialOffer::_btnExist = false;
}

void MainGameScene::SpecialOfferClick() {
    // While this stays set, showSpecialOfferBtn opens the pop-up instead of placing the button.
    SpecialOffer::IS_OPEN_LAYER = true;
    open(GameSubLayerTag::SpecialOffer, specialOffer_->getOfferInfo());
}

void MainGameScene::specialOfferPurchased() {
    // Removed first, so a repeated notice does not pay the diamonds twice.
    stopObserving(notice::kSpecialOfferPurchased);
    removeSpecialOfferIcon();
    const Dictionary offer = SpecialOffer::runningOfferOf(specialOffer_->getOfferInfo());
    // The amount is the first entry of the offer's content, kept as text. Zero or less ends the
    // method with the button gone and nothing paid or shown.
    const int diamonds = IntValueFromString(offer["content"].array()[0]["num"]);
    if (diamonds <= 0) return;

    DataManager& data = DataManager::sharedManager();
    data.offsetUserDiamonds(diamonds);
    data.user.addDiamondUsage(true, diamonds, "specialOffer");
    GameHelper::postUpdateDiamondNote();
    const auto title = Label::create(GameHelper::getStringByKey("coinDeliveredTitle"), "Arial", 12);
    const auto prompt =
        GameHelper::showGiftWithArrary(giftList({GiftItem::diamonds(diamonds)}), title,
                                       GameHelper::formatStringByKey("diamondDelivered", diamonds), true);
    // Added to whichever scene is running, which need not be this one.
    Director::shared().runningScene()->addChild(prompt, SceneDepth::kOverBars);
}

}  // namespace lagoon
