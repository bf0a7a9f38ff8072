/*
 * Shows one of up to three pictures according to an enabled and a pressed flag, and calls a
 * handler on activation. The setters end in showState(), which works out the visible picture
 * afresh from the flags and the pictures present, so they may be called in any order. Where the
 * pressed picture is missing, the drawing step darkens the item instead.
 */
#include "engine/ui/MenuItem.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr Tint kPressedShade{0.8f, 0.8f, 0.8f, 1};

Ref<Node> spriteOrNone(std::string_view picture) {
    return picture.empty() ? nullptr : Sprite::create(picture);
}

}  // namespace

MenuItem::MenuItem(Handler handler) : handler_(std::move(handler)) {
    setAnchor(anchor::kCenter);
    setTintsChildren(true);
}

Ref<MenuItem> MenuItem::create(std::string_view normal, std::string_view selected, Handler handler) {
    return create(normal, selected, {}, std::move(handler));
}

Ref<MenuItem> MenuItem::create(std::string_view normal, std::string_view selected, std::string_view disabled,
                               Handler handler) {
    return createWithNodes(Sprite::create(normal), spriteOrNone(selected), spriteOrNone(disabled),
                           std::move(handler));
}

Ref<MenuItem> MenuItem::createWithNodes(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled,
                                        Handler handler) {
    Ref<MenuItem> item = make<MenuItem>(std::move(handler));
    item->setNormalImage(std::move(normal));
    item->setSelectedImage(std::move(selected));
    item->setDisabledImage(std::move(disabled));
    return item;
}

void MenuItem::setNormalImage(Ref<Node> image) {
    // The size follows the normal picture alone; taking that picture away leaves the last size,
    // and so the touch area, as it was.
    if (image) setContentSize(image->contentSize());
    replaceImage(normal_, std::move(image));
}

void MenuItem::setSelectedImage(Ref<Node> image) { replaceImage(selected_, std::move(image)); }

void MenuItem::setDisabledImage(Ref<Node> image) { replaceImage(disabled_, std::move(image)); }

void MenuItem::replaceImage(Ref<Node>& slot, Ref<Node> image) {
    // This also covers none replacing none, as when an item is made without a pressed picture.
    if (slot == image) return;
    if (slot) slot->removeFromParent();
    slot = std::move(image);
    if (slot) {
        slot->setAnchor(anchor::kBottomLeft);
        addChild(slot);
        // A caption added to the item stays in front of a picture that is replaced later.
        sendBehindEquals(*slot);
    }
    showState();
}

void MenuItem::showState() {
    // Disabled wins over pressed, and a missing picture falls through to the next choice. A
    // disabled, pressed item without a disabled picture therefore shows the pressed one if it has
    // it, else the normal one.
    const Ref<Node>& shown = !enabled_ && disabled_ ? disabled_ : pressed_ && selected_ ? selected_ : normal_;
    for (const Ref<Node>* image : {&normal_, &selected_, &disabled_}) {
        if (*image) (*image)->setVisible(*image == shown);
    }
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showState();
}

void MenuItem::setSelected(bool selected) {
    pressed_ = selected;
    showState();
}

void MenuItem::activate() {
    if (!enabled_) return;
    const Handler handler = handler_;  // It may replace itself.
    handler(*this);
}

void MenuItem::drawTree(Renderer& renderer) {
    const Tint inherited = renderer.tint;
    // The shade multiplies what the parents passed down, so an inherited red of 0.5 becomes 0.4.
    // The old tint is put back afterwards, or whatever is drawn next would be darkened too.
    if (pressed_ && normal_ && !selected_) renderer.tint = inherited * kPressedShade;
    Node::drawTree(renderer);
    renderer.tint = inherited;
}

}  // namespace engine
