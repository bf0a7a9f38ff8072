/*
 * Holds several items as children and shows the one at index_. Activation steps to the next,
 * wrapping round, and then runs the toggle's own handler, not that of the state. The enabled and
 * pressed flags go to the hidden states as well, so the next one already looks right when it
 * appears.
 */
#include "engine/ui/ToggleItem.h"

#include "engine/core/Log.h"

namespace engine {

ToggleItem::ToggleItem(std::vector<Ref<MenuItem>> states, Handler handler)
    : MenuItem(std::move(handler)), states_(std::move(states)) {
    for (const Ref<MenuItem>& state : states_) addChild(state);
    setSelectedIndex(0);
}

Ref<ToggleItem> ToggleItem::create(std::vector<Ref<MenuItem>> states, Handler handler) {
    return make<ToggleItem>(std::move(states), std::move(handler));
}

void ToggleItem::setSelectedIndex(int index) {
    // Without any states even index 0 is refused, which keeps the lookup below within bounds.
    if (!check(index >= 0 && index < std::ssize(states_), "the toggle has no such state")) return;
    index_ = index;
    const Ref<MenuItem>& current = states_[static_cast<std::size_t>(index)];
    for (const Ref<MenuItem>& state : states_) state->setVisible(state == current);
    // The size has to be set before center() is read, as the centre depends on it.
    setContentSize(current->contentSize());
    current->setPosition(center());
}

void ToggleItem::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (const Ref<MenuItem>& state : states_) state->setEnabled(enabled);
}

void ToggleItem::setSelected(bool selected) {
    MenuItem::setSelected(selected);
    for (const Ref<MenuItem>& state : states_) state->setSelected(selected);
}

void ToggleItem::activate() {
    // With three states, index 2 goes to 3 % 3 = 0.
    if (isEnabled() && !states_.empty()) setSelectedIndex((index_ + 1) % static_cast<int>(states_.size()));
    MenuItem::activate();
}

}  // namespace engine
