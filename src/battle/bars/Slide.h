#pragma once

#include "foundation/Prelude.h"

/// How the bars leave the screen and come back.
namespace lagoon::slide {

/// Where a hidden bar waits.
inline constexpr Vec2 kAbove{0, 200}, kBelow{0, -200}, kLeft{-200, 0}, kRight{200, 0};

/// Sends a layer home, or to its hiding place. It replaces a slide that is under way, which has `actionTag`.
inline void showOrHide(Node& layer, bool show, Vec2 hidingPlace, bool animated, int actionTag) {
    constexpr float kSeconds = 1;
    const Vec2 target = show ? Vec2{} : hidingPlace;
    layer.stopAction(actionTag);
    if (animated) {
        layer.run(moveTo(kSeconds, target), actionTag);
    } else {
        layer.setPosition(target);
    }
}

}  // namespace lagoon::slide
