/*
 * Shows a message with one button beside a slot, and closes itself after the first dismissal. The
 * constructor stores both callbacks before it lays the shade and the board, because makeButton
 * picks the exchange or the back button by whether onExchange_ is set. Shade, lit slot and back
 * button all end in maskClicked, where dismissed_ lets onDismiss_ run a single time.
 */
#include "features/badges/ExchangeBoard.h"

#include <algorithm>
#include <utility>

#include "economy/ui/PanelParts.h"
#include "features/badges/BadgeHints.h"

namespace lagoon {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kTextWidth = 150;
constexpr float kPadding = 10;
constexpr Color kInk{254, 255, 170};
/// Ahead of the shade's.
constexpr int kButtonPriority = -131;

/// Towards the middle of the screen, and clear of the slot's light.
Vec2 besideSlot(Vec2 slot) {
    constexpr float kDistance = 128;
    constexpr float kVerticalReach = 55;
    const Vec2 center = GameHelper::getCenter();
    // A slot 100 left of and 88 below the centre puts the board 28 right of and 55 below it; a
    // slot in the middle column puts the board on the left.
    return {slot.x + (slot.x < center.x ? kDistance : -kDistance),
            std::clamp(slot.y, center.y - kVerticalReach, center.y + kVerticalReach)};
}

}  // namespace

ExchangeBoard::ExchangeBoard(Vec2 slot, std::string_view text, std::function<void()> onExchange,
                             std::function<void()> onDismiss)
    : onExchange_(std::move(onExchange)), onDismiss_(std::move(onDismiss)) {
    const auto dismiss = [this] { maskClicked(); };
    addChild(makeSpotlight(slot, dismiss, dismiss, 0));
    addBoard(slot, text);
}

void ExchangeBoard::addBoard(Vec2 slot, std::string_view text) {
    const auto label = Label::create(text, "Arial", panel::byLanguage(12.0f, 11.0f), kInk, {kTextWidth, 0});
    button_ = makeButton();
    const Size size{kTextWidth + 2 * kPadding, label->height() + button_->height() + 2 * kPadding};
    const auto board = panel::addBoard(*this, "boardBg.png", 16, size, besideSlot(slot));
    board->addChild(label, Vec2{size.width / 2, size.height - kPadding})->setAnchor(anchor::kTop);
    // With a label 40 high and a button 30 high the board is 90 high: the button spans 5 to 35 and
    // the text 40 to 80.
    addButton(*board, button_, size.center() - Vec2{0, (label->height() + kPadding) / 2}, 0, kButtonPriority);

    GameHelper::setOpacityRecursive(board.get(), 0, 0);
    GameHelper::fadeNode(board.get(), kOpaque, kFadeSeconds, /*recursive=*/true, /*remove=*/false);
}

Ref<MenuItem> ExchangeBoard::makeButton() {
    if (onExchange_) {
        return GameHelper::captionedButton("achievement_getbg", "badgechange", [this] {
            // The button is still there during the fade, but no longer trades.
            if (!dismissed_) onExchange_();
        });
    }
    return GameHelper::captionedButton("achievement_getbg", "achievement_back", [this] {
        GameHelper::playButtonSound();
        maskClicked();
    });
}

void ExchangeBoard::maskClicked() {
    if (std::exchange(dismissed_, true)) return;
    GameHelper::fadeNode(this, 0, kFadeSeconds, /*recursive=*/true, /*remove=*/false);
    run(sequence(delay(kFadeSeconds), removeSelf()));
    // Called without a test, so unlike onExchange it has to be given.
    onDismiss_();
}

}  // namespace lagoon
