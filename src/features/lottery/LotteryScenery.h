#pragma once

#include <string_view>

#include "foundation/Prelude.h"

// The still pictures of the lottery's screens.

namespace lagoon {

/// The flare that plays behind a title or a prize, for ever.
Ref<Sprite> makeFlare();

/// The ribbon at the top of the screen, as wide as the text of `titleKey`.
void addTitleRibbon(Node& screen, std::string_view titleKey);

/// A velvet ground in a brass frame of the given size.
Ref<Node> makeVelvetFrame(std::string_view picture, Size size);

/// The open chest with the empty board in it, and all that lies around.
void setupStaticDisplay(Node& screen, bool levelupBox);

/// Where a square of the board, 0 to 8 in reading order, is on the screen.
Vec2 squarePosition(int square);

}  // namespace lagoon
