#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The usual close button, on a chain whose other end is riveted 35 points to its left and 51 below.
Ref<MenuItem> addChainedCloseButton(Node& parent, Vec2 position, MenuItem::Handler close, int depth = 0);

/// The small close button of a dialog, "<stem>.png", which the back key presses too.
Ref<MenuItem> addSmallCloseButton(Node& parent, std::string_view stem, Vec2 position,
                                  const MenuItem::Handler& close, int depth = 0);

}  // namespace lagoon
