/*
 * Counts down one second for each tick() and writes the time into two labels, a calm and a red
 * one, of which one shows at a time. It has no timer of its own, so its owner must call tick()
 * once a second.
 */
#include "battle/bars/top/ChallengeClock.h"

#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {
constexpr int kUrgentSeconds = 20;
constexpr int kStoppedOpacity = 225;
}  // namespace

ChallengeClock::ChallengeClock(int seconds)
    : secondsLeft_(std::max(seconds, 0)),
      calm_(addDigits("tzs_num_time.png")),
      urgent_(addDigits("tzs_num_time_red.png")) {
    urgent_->setVisible(false);
    showTime();
    setContentSize(calm_->boundingBox().size);
    setAnchor(anchor::kCenter);
}

Ref<TextNode> ChallengeClock::addDigits(std::string_view strip) {
    return addChild(GameHelper::createAtlasLabel("", strip, 22, 32, '0'));
}

bool ChallengeClock::tick() {
    // This is tested before the second is taken off, so 00:20 still shows calm and 00:19 is the
    // first red time.
    const bool urgent = secondsLeft_ <= kUrgentSeconds;
    calm_->setVisible(!urgent);
    urgent_->setVisible(urgent);

    // Later ticks answer false, so the end is reported only once.
    if (secondsLeft_ == 0) {
        urgent_->stopAllActions();
        urgent_->setOpacity(kStoppedOpacity);
        return false;
    }
    // Without the check each tick would add another blink on top.
    if (urgent && urgent_->actionCount() == 0) urgent_->run(forever(sequence(fadeIn(0.5f), fadeOut(0.5f))));
    --secondsLeft_;
    showTime();
    return secondsLeft_ == 0;
}

void ChallengeClock::showTime() {
    const std::string time = formatText("%02d:%02d", secondsLeft_ / 60, secondsLeft_ % 60);
    calm_->setText(time);
    urgent_->setText(time);
}

}  // namespace lagoon
