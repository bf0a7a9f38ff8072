/*
 * Builds a tappable picture with ribbons behind it, a title and a countdown below it and, for a
 * discount above 0, a number on top. The parts are placed from the scaled bounding box of the
 * button, so the button must have its scale and its place before they are added. From then on the
 * owner feeds showTimeLeft, which starts an endless blink and, near the end, a throb, each of them
 * once.
 */
#include "battle/scene/pieces/SpecialOfferButton.h"

#include "battle/scene/SceneLayout.h"
#include "foundation/popups/GameSubLayerTag.h"

namespace lagoon {
namespace {

constexpr float kArtScale = 0.5f;
constexpr float kFontSize = 10;
constexpr int kUrgentSeconds = 900;
constexpr int kBlinkActionTag = 1001;

}  // namespace

SpecialOfferButton::SpecialOfferButton(int discount, MenuItem::Handler onTap)
    : item_(MenuItem::create("yunying_offbg.png", "yunying_offbg_cli.png", "yunying_offbg_gray.png",
                             std::move(onTap))) {
    item_->setScale(kArtScale);
    addButton(*this, item_, {})->parent()->setTag(toInt(GameSubLayerTag::SpecialOffer));
    addRibbons();

    const float foot = item_->boundingBox().minY();
    title_ =
        GameHelper::createLabel(GameHelper::getStringByKey("special_offer"), "Helvetica-Bold", kFontSize);
    addChild(title_, {0, foot - kFontSize / 2}, 1);
    countdown_ = GameHelper::createLabel("01:00:00", "Helvetica-Bold", kFontSize);
    addChild(countdown_, title_->position() - Vec2{0, kFontSize + 1}, 1);
    if (discount > 0) addDiscount(discount);
}

Vec2 SpecialOfferButton::place(bool shown) {
    return offsetFrom(ReferencePointType::TopLeft, {shown ? 48 : -152, -440});
}

void SpecialOfferButton::addRibbons() {
    for (const bool right : {false, true}) {
        const Vec2 place = item_->boundingBox().at(right ? 0.85f : 0.15f, 0.2f);
        const auto ribbon = addChild(Sprite::create("mall_piaodai_y1.png"), place, -1);
        ribbon->setScale(kArtScale);
        ribbon->setFlipX(right);
    }
}

void SpecialOfferButton::addDiscount(int discount) {
    discount_ = addChild(Sprite::create(formatText("tsyh_shuzi_%d.png", discount)), 1);
    const auto sign = discount_->addChild(Sprite::create("tsyh_zhe.png"), discount_->at(1, 0));
    sign->setAnchor(anchor::kBottomLeft);

    // The digits and their sign are fitted as a pair to 70% of the button's width, then moved left
    // by half the sign's scaled width to centre the pair. Digits of 60, a sign of 40 and a button
    // of 100 give a scale of 0.7 and a shift of 14. The floor of 1 avoids a division by zero.
    const float width = discount_->width() + sign->width();
    discount_->setScale(item_->boundingBox().size.width * 0.7f / std::max(width, 1.0f));
    discount_->setPositionX(-sign->width() * discount_->scale() / 2);
}

void SpecialOfferButton::showTimeLeft(std::string_view text, int seconds) {
    countdown_->setText(text);
    // The tag keeps repeated calls from stacking one blink on another.
    if (!countdown_->hasAction(kBlinkActionTag)) {
        countdown_->run(forever(sequence(fadeTo(0.5f, 128), fadeTo(0.5f, kOpaque))), kBlinkActionTag);
    }
    // The exchange stands last, so urgent_ is raised only when there is a discount and 900 seconds
    // or fewer remain; later calls find it raised and stop here.
    if (seconds > kUrgentSeconds || !discount_ || std::exchange(urgent_, true)) return;
    runTfActions(*discount_);
    for (const Ref<Node>& child : discount_->children()) runTfActions(*child);
}

void SpecialOfferButton::runTfActions(Node& node) {
    // Up 1 and down 1 cancel out, so the node does not drift however long the loop runs.
    const Action hop = sequence(easeIn(moveBy(0.2f, {0, 1}), 2), easeIn(moveBy(0.2f, {0, -1}), 2));
    node.run(forever(sequence(fadeTo(0.3f, 100), fadeTo(0.2f, kOpaque), hop)));
}

}  // namespace lagoon
