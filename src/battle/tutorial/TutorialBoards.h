#pragma once

#include "foundation/Prelude.h"

/// The boards and buttons of the tutorial. Each comes placed, for the tutorial to add.
namespace lagoon::tutorial_boards {

/// The skipper's word on a step, which drops in from above. `withPlusButton` sets a picture of that button
/// into the gap of the text.
Ref<Node> createStepBoard(std::string_view text, bool withPlusButton, MenuItem::Handler onClose);

Ref<Node> createSkipButton(MenuItem::Handler onSkip);

/// The farewell. A tap anywhere but on its replay button leaves.
Ref<Node> createEndPanel(MenuItem::Handler onReplay, MenuItem::Handler onLeave);

/// A point so many pixels from the centre of the screen, y up.
Vec2 fromCentre(float x, float y);

}  // namespace lagoon::tutorial_boards
