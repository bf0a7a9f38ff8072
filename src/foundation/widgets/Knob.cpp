/*
 * Stacks two pictures in the middle of a node and shows one at a time, starting with the released
 * one.
 */
#include "foundation/widgets/Knob.h"

namespace lagoon {

Knob::Knob(Ref<Node> normal, Ref<Node> pressed, Size size) {
    setContentSize(size);
    setAnchor(anchor::kCenter);
    normal_ = addChild(std::move(normal), center());
    pressed_ = addChild(std::move(pressed), center());
    setPressed(false);
}

void Knob::setPressed(bool pressed) {
    normal_->setVisible(!pressed);
    pressed_->setVisible(pressed);
}

}  // namespace lagoon
