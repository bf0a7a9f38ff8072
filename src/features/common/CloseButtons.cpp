#include "features/common/CloseButtons.h"

#include "economy/ui/PanelParts.h"
#include "foundation/device/AndroidReturnController.h"

namespace lagoon {

Ref<MenuItem> addChainedCloseButton(Node& parent, Vec2 position, MenuItem::Handler close, int depth) {
    constexpr Vec2 kChainOffset{-14, -33};
    parent.addChild(Sprite::create("chain.png"), position + kChainOffset, depth);
    return panel::addCloseButton(parent, position, std::move(close), depth);
}

Ref<MenuItem> addSmallCloseButton(Node& parent, std::string_view stem, Vec2 position,
                                  const MenuItem::Handler& close, int depth) {
    auto button = addButton(parent, panel::button(stem, close), position, depth);
    AndroidReturnController::sharedController().push(&parent, button.get(), close);
    return button;
}

}  // namespace lagoon
