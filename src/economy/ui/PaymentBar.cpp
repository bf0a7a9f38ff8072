/*
 * Draws a bar from three pieces, and the board that carries it. The left end stays put while
 * setFraction stretches the middle and moves the right end to where the middle will stop, either
 * at once or over kGrowSeconds. The constructor finishes by setting the bar to empty, so a new bar
 * is hidden until it gets a fraction above 0.
 */
#include "economy/ui/PaymentBar.h"

#include <algorithm>

#include "economy/ui/PanelParts.h"

namespace lagoon {

using namespace panel;

namespace {

constexpr float kGrowSeconds = 0.3f;
constexpr float kSeam = 0.5f;

}  // namespace

PaymentBar::PaymentBar() {
    const auto leftEnd = addPicture(*this, "Progress-bar-l.png", {});
    const Vec2 start{leftEnd->width() - kSeam, 0};
    middle_ = addPicture(*this, "Progress-bar.png", start);
    rightEnd_ = addPicture(*this, "Progress-bar-r.png", start);
    for (const Ref<Node>& piece : children()) piece->setAnchor(anchor::kLeft);
    setFraction(0, false);
}

void PaymentBar::setFraction(float fraction, bool animate) {
    fraction_ = std::clamp(fraction, 0.0f, 1.0f);
    setVisible(fraction_ > 0);
    // Worked out from the target fraction and not from the middle's present scale, so it also
    // holds in mid-animation. A middle 200 wide at 0.25 puts the end 49.5 past the middle's start.
    const Vec2 end = middle_->position() + Vec2{middle_->width() * fraction_ - kSeam, 0};
    if (animate) {
        middle_->run(scaleTo(kGrowSeconds, fraction_, 1));
        rightEnd_->run(moveTo(kGrowSeconds, end));
    } else {
        middle_->setScaleX(fraction_);
        rightEnd_->setPosition(end);
    }
}

Ref<PaymentBar> addPaymentBoard(Node& parent, std::string_view titlePicture, MenuItem::Handler close) {
    addPicture(parent, "back_up.png", fromCenter(0, 132));
    addPicture(parent, "back_down.png", fromCenter(0, -29));
    addPicture(parent, "back_down2.png", fromCenter(0, -190));
    addTitleBar(parent, fromCenter(0, 236), byLanguage(1.0f, 1.7f));
    addPicture(parent, titlePicture, fromCenter(0, 236));
    addPicture(parent, "Class.png", fromCenter(0, 122));
    addCloseButton(parent, fromCenter(337, 211), std::move(close), 1);
    return parent.addChild(make<PaymentBar>(), fromCenter(-216, 156));
}

}  // namespace lagoon
