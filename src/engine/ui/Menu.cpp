/*
 * Turns a finger into presses of a menu's items. A touch that begins on a pressable item is
 * claimed and its id kept; moves repeat the hit test, so the pressed look follows the finger from
 * item to item, and lifting activates the item held at that moment. The steps share selectedItem_,
 * which changes in select() alone, so that at most one item is held at a time. Alignment is
 * separate and leaves that state as it is.
 */
#include "engine/ui/Menu.h"

namespace engine {
namespace {

// Lines the children up along a unit vector, centred on the origin.
void lineUp(const std::vector<Ref<Node>>& children, Vec2 direction, float gap) {
    // The scaled size measured along the direction. The absolute value is needed because the
    // vertical direction points down and would give negative heights.
    const auto lengthOf = [direction](const Node& child) {
        return std::abs(direction.dot({child.width() * child.scaleX(), child.height() * child.scaleY()}));
    };
    // Minus one gap makes up for the gap added after the last child. Lengths 40 and 60 with gap 5
    // give 105, so the edge starts at -52.5 and the centres fall at -32.5 and 22.5.
    float total = -gap;
    for (const Ref<Node>& child : children) total += lengthOf(*child) + gap;
    float edge = -total / 2;
    for (const Ref<Node>& child : children) {
        child->setPosition(direction * (edge + lengthOf(*child) / 2));
        edge += lengthOf(*child) + gap;
    }
}

}  // namespace

Menu::Menu() {
    setAnchor(anchor::kBottomLeft);
    setPosition(center());
    setTintsChildren(true);
    enableTouches(kMenuTouchPriority, Swallow::Yes);
}

Ref<Menu> Menu::create(std::initializer_list<Ref<MenuItem>> items) {
    Ref<Menu> menu = make<Menu>();
    for (const Ref<MenuItem>& item : items) menu->addChild(item);
    return menu;
}

void Menu::alignHorizontally(float gap) { lineUp(children(), {1, 0}, gap); }

// The y is negative so that the first child ends up on top.
void Menu::alignVertically(float gap) { lineUp(children(), {0, -1}, gap); }

Ref<MenuItem> Menu::itemAt(Vec2 point) const {
    for (const Ref<Node>& child : children()) {
        Ref<MenuItem> item = std::dynamic_pointer_cast<MenuItem>(child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(point)) return item;
    }
    return nullptr;
}

void Menu::select(Ref<MenuItem> item) {
    if (item == selectedItem_) return;
    if (selectedItem_) selectedItem_->setSelected(false);
    selectedItem_ = std::move(item);
    if (selectedItem_) selectedItem_->setSelected(true);
}

// A second finger takes the menu over from the first.
bool Menu::onTouchBegan(const Touch& touch) {
    Ref<MenuItem> item = enabled_ && isShown() ? itemAt(touch.location) : nullptr;
    if (!item) return false;
    touchId_ = touch.id;
    select(std::move(item));
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (touch.id == touchId_) select(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    if (touch.id != touchId_) return;
    // A copy, because select(nullptr) clears the member; it also keeps the item alive while its
    // handler runs.
    const Ref<MenuItem> item = selectedItem_;
    select(nullptr);
    if (item && enabled_ && item->parent() == this) item->activate();
}

void Menu::onTouchCancelled(const Touch& touch) {
    if (touch.id == touchId_) select(nullptr);
}

void Menu::onExit() { select(nullptr); }

Ref<MenuItem> addButton(Node& parent, Ref<MenuItem> item, Vec2 position, int depth, int touchPriority) {
    const Ref<Menu> menu = make<Menu>();
    menu->setTouchPriority(touchPriority);
    // The position belongs to the item, since the menu itself goes to the parent's origin instead
    // of the centre its constructor chose.
    menu->addChild(item, position);
    parent.addChild(menu, Vec2{}, depth);
    return item;
}

}  // namespace engine
