/*
 * Shows a balance with two labels in the same place, one padded with dim zeros and one padded with
 * blanks, which always receive the same value. The optional warning frame is a button that stays
 * hidden until `setWarning` makes it blink, and only exists after `addWarning`.
 */
#include "battle/bars/bottom/CoinBoard.h"

#include "foundation/helper/GameHelper.h"
#include "foundation/widgets/KvAnimateLabel.h"

namespace lagoon {
namespace {
constexpr long kLargestShown = 9'999'999;
constexpr int kZerosOpacity = 128;
constexpr int kWarningBlinks = 60;
}  // namespace

CoinBoard::CoinBoard(long coins)
    : zeros_(addDigits("%07d", shownValue(coins))), digits_(addDigits("%7d", shownValue(coins))) {
    zeros_->setOpacity(kZerosOpacity);
    setCoins(coins);
}

Ref<KvAnimateLabel> CoinBoard::addDigits(std::string_view format, int value) {
    auto digits = KvAnimateLabel::createAnimateWithLabelAtlas(
        GameHelper::createAtlasLabel(formatText(format, value), "coinsnumber.png", 25, 29, '0'));
    digits->setFormatStr(format);
    return addChild(digits);
}

// Drops digits from the right until seven are left: 12,345,678 becomes 1,234,567.
int CoinBoard::shownValue(long coins) {
    while (coins > kLargestShown) coins /= 10;
    return static_cast<int>(coins);
}

void CoinBoard::setCoins(long coins) {
    zeros_->setValue(shownValue(coins));
    digits_->setValue(shownValue(coins));
    digits_->setVisible(coins > 0);
}

void CoinBoard::addWarning(MenuItem::Handler onTap) {
    warning_ = addButton(*this, MenuItem::create("tutorial_warning.png", "", std::move(onTap)), {});
    warning_->setVisible(false);
}

void CoinBoard::setWarning(bool on) {
    // A repeated call with the same state must not restart the blinking.
    if (!warning_ || on == warning_->isVisible()) return;
    warning_->setVisible(on);
    warning_->stopAllActions();
    if (!on) return;
    const Action blinkOnce = sequence(fadeTo(0.1f, kOpaque), delay(0.3f), fadeTo(0.1f, 0), delay(0.3f));
    // Sixty blinks of 0.8 seconds last 48 seconds. The frame then hides, so a later call can start
    // it again.
    warning_->run(sequence(repeat(blinkOnce, kWarningBlinks), hide()));
}

}  // namespace lagoon
