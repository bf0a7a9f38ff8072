#pragma once

#include "foundation/Prelude.h"

/// The measures that the card bar's source files share.
namespace lagoon::card_bar {

inline constexpr std::size_t kNormalKinds = 3;
inline constexpr float kMoveSeconds = 0.35f;
inline constexpr int kFlyingDepth = 1;

/// The slots divide the right edge evenly, from three quarters up down to the bottom.
inline Vec2 placeOfSlot(std::size_t slot) {
    constexpr float kInset = 23;
    constexpr float kFirstHeight = 0.75f;
    return Director::shared().visibleRect().at(1, kFirstHeight * (1 - static_cast<float>(slot) / 4)) -
           Vec2{kInset, 0};
}

}  // namespace lagoon::card_bar
