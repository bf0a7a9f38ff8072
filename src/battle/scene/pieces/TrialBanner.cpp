/*
 * Shows an animated banner with a number of seconds and a message, which setCountdown fills in and
 * lays out afresh around one joint.
 */
#include "battle/scene/pieces/TrialBanner.h"

#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr float kFontSize = 12;
constexpr Color kSecondsColor{255, 90, 70};
constexpr float kSecondsWidth = 22;
constexpr float kWordGap = 3;

}  // namespace

TrialBanner::TrialBanner()
    : Sprite("broadcast_high-1.png"),
      seconds_(addChild(Label::create("", "Arial-Bold", kFontSize, kSecondsColor))),
      text_(addChild(Label::create("", "Arial", kFontSize, color::kYellow))) {
    run(GameHelper::frameActionByFormatName("broadcast_high-%d.png", 4, 0.6f, 0));
    seconds_->setAnchor(anchor::kRight);
    text_->setAnchor(anchor::kLeft);
}

void TrialBanner::setCountdown(int seconds, std::string_view text) {
    seconds_->setText(formatText("%ds", seconds));
    // Must be set before the joint is worked out from its width. A message 78 wide puts the joint
    // 28 left of the centre: the message runs from -28 to 50, and the 22 kept for the digits from
    // -50 to -28.
    text_->setText(text);
    // The text stands still while the digits before it change their width.
    const Vec2 joint = center() + Vec2{(kSecondsWidth - text_->width()) / 2, 0};
    seconds_->setPosition(joint - Vec2{kWordGap, 0});
    text_->setPosition(joint);
}

}  // namespace lagoon
