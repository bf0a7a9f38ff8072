#pragma once

#include "foundation/Prelude.h"

// Close buttons, which the back key presses too.

namespace lagoon {

/// The small one of a dialog: "<stem>.png" and "<stem>_cli.png".
Ref<MenuItem> addSmallCloseButton(Node& parent, std::string_view stem, Vec2 position,
                                  const MenuItem::Handler& close, int depth = 0);
Ref<MenuItem> addLargeCloseButton(Node& parent, Vec2 position, const MenuItem::Handler& close, int depth = 0);
/// The large one on a chain, whose other end is riveted 35 points to its left and 51 below.
Ref<MenuItem> addChainedCloseButton(Node& parent, Vec2 position, const MenuItem::Handler& close,
                                    int depth = 0);

}  // namespace lagoon
