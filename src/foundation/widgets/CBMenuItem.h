#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The kit's name for a menu item without pictures that calls a closure.
struct CBMenuItem {
    static Ref<MenuItem> create(MenuItem::Handler handler) { return make<MenuItem>(std::move(handler)); }
};

/// The same with pictures, of which the last two may be none.
struct CBMenuItemSprite {
    static Ref<MenuItem> create(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled,
                                MenuItem::Handler handler) {
        return MenuItem::createWithNodes(std::move(normal), std::move(selected), std::move(disabled),
                                         std::move(handler));
    }
};

}  // namespace lagoon
