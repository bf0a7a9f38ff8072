/*
 * Draws a start button whose caption follows the current offer of the lottery. showOffer replaces
 * the whole line, joining the price from costOf with the wording from drawText, or puts up the
 * advert picture alone. It reads the offers as they stand, so it has to be called again after they
 * change.
 */
#include "features/lottery/LotteryStartButton.h"

#include "features/lottery/Lottery.h"
#include "features/rewards/Trimmings.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr float kWidth = 135.5f;
constexpr float kTextMargin = 10;

Ref<Node> text(std::string_view words) { return Label::create(words, "Arial", 11, color::kBlack); }

Ref<Node> costOf(const LotteryOffer& offer) {
    const std::string amount = std::to_string(offer.amount());
    switch (offer.kind) {
        case CostKind::Free: return text(GameHelper::getStringByKey("lucky_draw_normal_free"));
        case CostKind::VipFree: return text(GameHelper::getStringByKey("lucky_draw_vip_free"));
        case CostKind::Coins: return makeRow({text(amount), makeSprite("gold-icon.png", 0.65f)});
        case CostKind::Diamonds: return makeRow({text(amount), makeSprite("diamond_l.png", 0.7f)});
        // Money leaves the switch to be written with two decimals, 4.5 as 4.50; amount() would cut
        // the fraction off.
        case CostKind::Money: break;
    }
    return text(formatText("%.2f", offer.cost));
}

}  // namespace

LotteryStartButton::LotteryStartButton(StartButton which, Handler handler)
    : MenuItem(std::move(handler)), which_(which) {
    setTag(static_cast<int>(which));
    setNormalImage(makeStretched("anbg3.png", kWidth));
    setSelectedImage(makeStretched("anbg3_cli.png", kWidth));
    setDisabledImage(makeStretched("anbg3_gray.png", kWidth));
}

void LotteryStartButton::showOffer(const Lottery& lottery) {
    // The old line has to go before costLine_ is reassigned, or it would stay on the button
    // beneath the new one.
    if (costLine_) costLine_->removeFromParent();
    const LotteryOffer& offer = lottery.offers().of(which_);
    if (offer.isAdvert()) {
        costLine_ = makeSprite("play_ad_button.png", 0.18f);
    } else {
        costLine_ = makeRow({costOf(offer), text(drawText(lottery))}, 4);
        // The line may take up 115.5, the width less a margin on either side.
        costLine_->shrinkToFit(kWidth - 2 * kTextMargin);
    }
    addChild(costLine_, center(), 1);
}

std::string LotteryStartButton::drawText(const Lottery& lottery) const {
    const bool single = which_ == StartButton::Single;
    if (!isMoneyBox(lottery.kind())) {
        return GameHelper::getStringByKey(single ? "lucky_draw_button_once" : "lucky_draw_button_twice");
    }
    if (!single) {
        return GameHelper::formatStringByKey("lucky_draw_button_more",
                                             needLotteryTimes(which_, lottery.drawRound(), lottery.kind()));
    }
    // This covers both free starts of a money box, the opening one of a diamond box and a prepaid
    // one.
    if (lottery.offers().single.kind == CostKind::Free) return "抽1次";
    return GameHelper::getStringByKey("lucky_draw_button_price_unit");
}

}  // namespace lagoon
