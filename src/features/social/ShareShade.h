#pragma once

#include "foundation/helper/GameHelper.h"

namespace lagoon {

inline constexpr int kShareShadeOpacity = 150;

/// Darkens the visible area behind a sharing screen, after a moment. It takes no touches.
inline void addShareShade(Node& screen) {
    screen
        .addChild(make<ColorLayer>(color::kBlack, 0, GameHelper::visibleSize()), GameHelper::visibleOrigin())
        ->run(sequence(delay(0.3f), fadeTo(0.35f, kShareShadeOpacity)));
}

}  // namespace lagoon
