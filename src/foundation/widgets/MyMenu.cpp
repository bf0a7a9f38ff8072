/*
 * Passes touches on to Menu, but ends one that has become a drag as a cancel, so that no item
 * fires. The beginning of each touch resets the state that the later handlers judge by.
 */
#include "foundation/widgets/MyMenu.h"

namespace lagoon {

MyMenu::MyMenu() { setSwallow(Swallow::No); }

Ref<MyMenu> MyMenu::create(std::initializer_list<Ref<MenuItem>> items) {
    auto menu = make<MyMenu>();
    for (const Ref<MenuItem>& item : items) menu->addChild(item);
    return menu;
}

bool MyMenu::onTouchBegan(const Touch& touch) {
    moved_ = false;
    touchStart_ = touch.location;
    if (touchRect_ != Rect{} && !touchRect_.contains(touch.location)) return false;
    return Menu::onTouchBegan(touch);
}

void MyMenu::onTouchMoved(const Touch& touch) {
    constexpr float kDragDistance = 5;
    const Vec2 travelled = touch.location - touchStart_;
    // Measured from the start and on each axis apart: 4 across and 4 up is still a press, and a
    // finger that comes back within 5 presses again.
    moved_ = std::abs(travelled.x) >= kDragDistance || std::abs(travelled.y) >= kDragDistance;
    Menu::onTouchMoved(touch);
}

void MyMenu::onTouchEnded(const Touch& touch) {
    moved_ ? Menu::onTouchCancelled(touch) : Menu::onTouchEnded(touch);
}

}  // namespace lagoon
