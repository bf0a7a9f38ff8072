/*
 * Shows a count between two step buttons and leaves the arithmetic to the dialog's delegate. Each
 * press goes through step(), which hands the delta to propNumChanged() and paints the answer, so
 * the number lives with the delegate alone. The constructor makes the first query itself, with 0,
 * so the delegate must be set on the dialog before this is built for the real count to show at
 * once.
 */
#include "foundation/dialogs/CountStepper.h"

#include "foundation/helper/GameHelper.h"
#include "foundation/widgets/CBMenuItem.h"
#include "foundation/widgets/KvMenu.h"

namespace lagoon {

CountStepper::CountStepper(const UICustomLayerAlertLayer& dialog, float width, bool showsPrice)
    : dialog_(dialog) {
    constexpr float kCountRowHeight = 32;

    setContentSize({width, 0});
    // The width is set first because addPriceRow() centres its plate on it; the height can follow
    // only when the plate has been measured.
    const float priceHeight = showsPrice ? addPriceRow() : 0;
    setContentSize({width, priceHeight + kCountRowHeight});

    const float y = priceHeight + kCountRowHeight / 2;
    count_ = addChild(KvBadgeNumber::createWithCount(0), {0.5f * width, y});
    addStepButton("public_minus", kMinusTag, -1, {0.25f * width, y});
    addStepButton("public_plus", kPlusTag, +1, {0.75f * width, y});
    step(0);
}

float CountStepper::addPriceRow() {
    const auto plate = Sprite::create("public_price_bg.png");
    addChild(plate, {center().x, plate->height() / 2});

    const auto diamond = Sprite::create("diamond_l.png");
    diamond->setScale(0.8f);
    plate->addChild(diamond, {diamond->width() / 2, plate->center().y});

    total_ = plate->addChild(GameHelper::createAtlasLabel("0", "badgecoins.png", 14, 18, '0'),
                             {plate->width() - plate->height() / 4, plate->center().y});
    total_->setAnchor(anchor::kRight);
    return plate->height();
}

void CountStepper::addStepButton(std::string_view picture, int tag, int delta, Vec2 position) {
    const auto item = CBMenuItemSprite::create(Sprite::create(formatText("%s.png", picture)),
                                               Sprite::create(formatText("%s_cli.png", picture)), nullptr,
                                               [this, delta] { step(delta); });
    item->setTag(tag);
    addChild(KvMenu::create({item}, KvMenu::Mode::Continuous), position);
}

void CountStepper::step(int delta) {
    UICustomLayerAlertProtocol* const owner = dialog_.getDelegate();
    const std::optional<PropQuantity> quantity = owner ? owner->propNumChanged(delta) : std::nullopt;
    if (!quantity) return;
    count_->updateBadgeNumber(quantity->count);
    // Widened before multiplying: 50000 pieces at 50000 each come to 2500000000, more than a
    // 32-bit int holds.
    if (total_) total_->setText(StringFromIntValue(std::int64_t{quantity->price} * quantity->count));
}

}  // namespace lagoon
