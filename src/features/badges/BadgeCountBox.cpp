/*
 * Draws a number on a plate whose picture is picked by the number of digits, so text, plate and
 * centring are set in that order.
 */
#include "features/badges/BadgeCountBox.h"

#include <algorithm>

namespace lagoon {
namespace {

constexpr Size kDigitSize{7, 9};
constexpr std::size_t kWidestPlate = 3;

}  // namespace

BadgeCountBox::BadgeCountBox(int count) : digits_(addChild(makeDigits("number.png"))) { setCount(count); }

void BadgeCountBox::setCount(int count) {
    digits_->setText(std::to_string(count));
    // A count of 12 takes 2_bg.png, while 1234 still takes 3_bg.png.
    setPicture(formatText("%d_bg.png", std::min(digits_->text().size(), kWidestPlate)));
    digits_->setPosition(center());
}

Ref<CharMapLabel> BadgeCountBox::makeDigits(std::string_view strip) {
    auto digits = CharMapLabel::create("", strip, kDigitSize, '0');
    digits->setAnchor(anchor::kCenter);
    return digits;
}

}  // namespace lagoon
