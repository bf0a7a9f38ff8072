#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// A shade over the whole screen, already in place, with a lit oval on `point`. It takes every touch, and
/// comes into view after `delaySeconds`.
Ref<Layer> makeSpotlight(Vec2 point, MenuItem::Handler onShade, MenuItem::Handler onSpot, float delaySeconds);

/// A lesson: only the lit oval leads anywhere, and a finger at `fingerTip` says so.
Ref<Layer> makeLesson(Vec2 point, Vec2 fingerTip, MenuItem::Handler onSpot);

/// A tip with an arrow on its upper or lower edge, which appears, stays five seconds and removes itself.
Ref<Node> showTipwithText(bool arrowUp, std::string_view text, float width);

}  // namespace lagoon
