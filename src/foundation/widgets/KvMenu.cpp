/*
 * Adds press states and timers to a menu's touch handling. A press goes from Idle to Pending, then
 * to Confirmed, and returns to Idle on release or cancellation. In Delayed mode, a finger that
 * slips while Pending has its touch offered to others through HandingAway. The other modes confirm
 * at once and use the press timer for the long press or the repeats.
 */
#include "foundation/widgets/KvMenu.h"

#include "engine/input/TouchDispatcher.h"

namespace lagoon {
namespace {

constexpr float kDefaultDelaySeconds = 0.2f;
constexpr float kSlipDistance = 8;
constexpr float kHandAwaySeconds = 0.01f;

constexpr float kRepeatAfterSeconds = 0.5f;
constexpr double kFirstRepeatInterval = 0.1;
constexpr double kFastEnoughInterval = 0.01;
constexpr double kQuickening = 0.6;  // each second

// A press waits for one thing at a time: its confirmation, the long press or the next repeat.
constexpr std::string_view kPressTimer = "press";
constexpr std::string_view kHandAwayTimer = "handAway";

}  // namespace

Ref<KvMenu> KvMenu::create(std::initializer_list<Ref<MenuItem>> items, Mode mode) {
    auto menu = createWithArray(items);
    menu->mode = mode;
    return menu;
}

Ref<KvMenu> KvMenu::createWithItems(Ref<MenuItem> first, const std::vector<Ref<MenuItem>>& rest) {
    auto menu = create({std::move(first)});
    for (const Ref<MenuItem>& item : rest) menu->addChild(item);
    return menu;
}

Ref<KvMenu> KvMenu::createWithArray(const std::vector<Ref<MenuItem>>& items) {
    auto menu = make<KvMenu>();
    for (const Ref<MenuItem>& item : items) menu->addChild(item);
    return menu;
}

float KvMenu::getDelayTime() const { return delayTime_ > 0 ? delayTime_ : kDefaultDelaySeconds; }

bool KvMenu::isLongPress(const MenuItem& item) {
    const auto* menu = dynamic_cast<const KvMenu*>(item.parent());
    return menu && menu->longPressFired();
}

bool KvMenu::onTouchBegan(const Touch& touch) {
    // Refusing in every state but Idle keeps a second finger from taking over a press, and keeps
    // this menu from claiming again the touch that throwTouch offers.
    if (state_ != State::Idle || !Menu::onTouchBegan(touch)) return false;
    state_ = State::Pending;
    touchStart_ = touch.location;
    longPressFired_ = false;

    if (mode == Mode::Delayed) {
        scheduleOnce(kPressTimer, getDelayTime(), [this] { confirmTouch(); });
        return true;
    }
    confirmTouch();
    if (mode == Mode::LongPress) {
        // The touch is captured by copy, since the reference may not outlive this call.
        scheduleOnce(kPressTimer, longPressTime, [this, touch] { longPressInvoke(touch); });
    } else {
        scheduleOnce(kPressTimer, kRepeatAfterSeconds, [this] { beginContinuousInvokeLogic(); });
    }
    return true;
}

void KvMenu::onTouchMoved(const Touch& touch) {
    // The base menu hears of moves only once the press is confirmed, and no more after a long
    // press has fired.
    if (state_ == State::Confirmed && !longPressFired_) Menu::onTouchMoved(touch);
    if (state_ != State::Pending || isScheduled(kHandAwayTimer)) return;

    const Vec2 slip = touch.location - touchStart_;
    // Each axis is tested by itself: a move of 8 on both still counts as resting, and 9 on either
    // one is a slip.
    if (std::abs(slip.x) <= kSlipDistance && std::abs(slip.y) <= kSlipDistance) return;
    // Stopped so that the press cannot be confirmed while the hand-away waits.
    unschedule(kPressTimer);
    // Not from here: the dispatcher is in the middle of delivering this very touch.
    scheduleOnce(kHandAwayTimer, kHandAwaySeconds, [this, id = touch.id] { throwTouch(id); });
}

void KvMenu::onTouchEnded(const Touch& touch) {
    if (!holdsTouch()) return;
    endPress();
    // A release while still Pending is passed on too, so a tap shorter than the delay works.
    if (!longPressFired_) Menu::onTouchEnded(touch);
}

void KvMenu::onTouchCancelled(const Touch& touch) {
    if (!holdsTouch()) return;
    endPress();
    Menu::onTouchCancelled(touch);
}

void KvMenu::onExit() {
    endPress();
    Menu::onExit();
}

void KvMenu::confirmTouch() {
    state_ = State::Confirmed;
    selectMenuItem();
}

void KvMenu::throwTouch(int touchId) {
    TouchDispatcher::shared().cancelClaims(touchId);
    // Set after cancelClaims, because a cancellation that reaches onTouchCancelled puts the state
    // back to Idle, and onTouchBegan would then accept the touch.
    state_ = State::HandingAway;
    TouchDispatcher::shared().offerAgain(touchId);
    state_ = State::Idle;
}

void KvMenu::endPress() {
    state_ = State::Idle;
    unschedule(kPressTimer);
    unschedule(kHandAwayTimer);
    unselectMenuItem();
}

void KvMenu::selectMenuItem() {
    if (selectedItem()) selectedItem()->setSelected(true);
}

void KvMenu::unselectMenuItem() {
    if (selectedItem()) selectedItem()->setSelected(false);
}

void KvMenu::activateSelectedItem() {
    // A share of our own, since the handler may take the menu off the stage.
    if (const Ref<MenuItem> item = selectedItem()) item->activate();
}

void KvMenu::longPressInvoke(const Touch& touch) {
    // Set before the handler runs, so that isLongPress answers true inside it.
    longPressFired_ = true;
    activateSelectedItem();
    // Calls the base version, which skips endPress, so a menu still on stage stays Confirmed and
    // its release is cleaned up in onTouchEnded.
    Menu::onTouchCancelled(touch);
}

void KvMenu::beginContinuousInvokeLogic() {
    repeatedSeconds_ = 0;
    repeatEvery(kFirstRepeatInterval);
}

void KvMenu::continuousInvokeLogic() {
    // Counts nominal intervals, not measured time. The interval shrinks from 0.1 to 0.06, 0.036
    // and so on; at 0.01 or below the count stands still and the rate stops rising.
    if (repeatInterval_ > kFastEnoughInterval) repeatedSeconds_ += repeatInterval_;
    if (repeatedSeconds_ > 1) {
        repeatedSeconds_ -= 1;
        repeatEvery(repeatInterval_ * kQuickening);
    }
    activateSelectedItem();
}

void KvMenu::repeatEvery(double seconds) {
    repeatInterval_ = seconds;
    schedule(kPressTimer, static_cast<float>(seconds), [this] { continuousInvokeLogic(); });
}

}  // namespace lagoon
