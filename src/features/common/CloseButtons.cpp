/*
 * Adds close buttons whose handler is also registered for the back key, so that both ways of
 * closing do the same. Each function picks a picture and ends in install.
 */
#include "features/common/CloseButtons.h"

#include "economy/ui/PanelParts.h"
#include "foundation/device/AndroidReturnController.h"

namespace lagoon {
namespace {

Ref<MenuItem> install(Node& parent, const Ref<MenuItem>& button, Vec2 position,
                      const MenuItem::Handler& close, int depth) {
    // The entry is made under the parent and holds a plain pointer to the button.
    AndroidReturnController::sharedController().push(&parent, button.get(), close);
    return addButton(parent, button, position, depth);
}

}  // namespace

Ref<MenuItem> addSmallCloseButton(Node& parent, std::string_view stem, Vec2 position,
                                  const MenuItem::Handler& close, int depth) {
    return install(parent, panel::button(stem, close), position, close, depth);
}

Ref<MenuItem> addLargeCloseButton(Node& parent, Vec2 position, const MenuItem::Handler& close, int depth) {
    return install(parent, MenuItem::create("close.png", "close_click.png", close), position, close, depth);
}

Ref<MenuItem> addChainedCloseButton(Node& parent, Vec2 position, const MenuItem::Handler& close, int depth) {
    constexpr Vec2 kChainOffset{-14, -33};
    // The offset is from the button's position: a button at {400, 280} has its chain at {386,
    // 247}.
    parent.addChild(Sprite::create("chain.png"), position + kChainOffset, depth);
    return addLargeCloseButton(parent, position, close, depth);
}

}  // namespace lagoon
