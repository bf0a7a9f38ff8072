/*
 * Lets the player choose how many badges of one kind to sell, and shows what they fetch. The minus
 * and plus buttons go through step, which keeps the choice between 1 and the number held;
 * showSelection then redraws count and price together. The sell and close handlers come from the
 * owner, who can read the choice from selectedCount.
 */
#include "features/badges/BadgeSellWindow.h"

#include "economy/ui/PanelParts.h"
#include "features/badges/Badges.h"
#include "features/common/CloseButtons.h"
#include "foundation/widgets/MaskLayer.h"

namespace lagoon {
namespace {

constexpr int kDimming = 150;
constexpr float kFadeSeconds = 0.2f;

/// The window is laid out in fractions of where the badge is shown.
Vec2 fromBadge(float x, float y) {
    const Vec2 badge = panel::fromCenter(0, 103);
    // Factors of 0.88 and 1.12 lie equally far to the left and right of the badge.
    return {badge.x * x, badge.y * y};
}

}  // namespace

BadgeSellWindow::BadgeSellWindow(int kind, MenuItem::Handler sell, MenuItem::Handler close) : kind_(kind) {
    addChild(MaskLayer::create(kDimming, /*swallow=*/true, /*removeOnTouch=*/false));
    const auto pieces = addChild(make<Layer>());

    pieces->addChild(Sprite::create("tielian.png"), panel::fromCenter(0, 50));
    addChainedCloseButton(*pieces, panel::fromCenter(220, 104), std::move(close));
    pieces->addChild(Sprite::create(badges::pictureOf(kind)), fromBadge(1, 1));

    addButton(*pieces, panel::button("minus", [this] { minusButtonClicked(); }), fromBadge(0.88f, 0.75f));
    addButton(*pieces, panel::button("plus", [this] { plusButtonClicked(); }), fromBadge(1.12f, 0.75f));
    countBox_ = pieces->addChild(make<BadgeCountBox>(selected_), fromBadge(1, 0.75f));

    pieces->addChild(Sprite::create("badgecoin_bg.png"), fromBadge(1, 0.63f));
    price_ = pieces->addChild(BadgeCountBox::makeDigits("badgecoins.png"), fromBadge(1.1f, 0.63f));
    // The right end stays put, so the price grows to the left when 800 becomes 1000.
    price_->setAnchor(anchor::kRight);
    addButton(*pieces, GameHelper::captionedButton("shu_bg", "badge_pawn", std::move(sell)),
              fromBadge(1, 0.42f));

    showSelection();
    // The pieces start invisible and fade in; the dimming mask is not among them and takes no part
    // in this.
    GameHelper::setOpacityRecursive(pieces.get(), 0, 0);
    GameHelper::fadeNode(pieces.get(), kOpaque, kFadeSeconds, /*recursive=*/true, /*remove=*/false);
}

void BadgeSellWindow::step(int change) {
    GameHelper::playButtonSound();
    const int wanted = selected_ + change;
    // With 3 held, a plus at 3 or a minus at 1 still clicks but changes nothing.
    if (wanted < 1 || wanted > badges::countOf(kind_)) return;
    selected_ = wanted;
    showSelection();
}

void BadgeSellWindow::showSelection() {
    countBox_->setCount(selected_);
    price_->setText(std::to_string(selected_ * badges::kPriceInCoins));
}

}  // namespace lagoon
