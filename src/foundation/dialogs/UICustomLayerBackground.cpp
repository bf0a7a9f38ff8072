/*
 * Lays a half-transparent black sheet, claims the touches that reach it, and passes those that
 * land outside the board to its handler.
 */
#include "foundation/dialogs/UICustomLayerBackground.h"

namespace lagoon {

UICustomLayerBackground::UICustomLayerBackground(unsigned index, const Rect& board,
                                                 Callback<Node&> onTouchOutside)
    : board_(board), onTouchOutside_(std::move(onTouchOutside)) {
    constexpr unsigned kLastBackdrop = 8;
    constexpr int kShadeOpacity = 127;
    check(index <= kLastBackdrop, "index 0 为黑色，1~8为蒙版，其它值无效");
    addChild(make<ColorLayer>(color::kBlack, kShadeOpacity));
    enableTouches(kMenuTouchPriority, Swallow::Yes);
}

Ref<UICustomLayerBackground> UICustomLayerBackground::create(unsigned index, const Rect& board,
                                                             Callback<Node&> onTouchOutside) {
    return make<UICustomLayerBackground>(index, board, std::move(onTouchOutside));
}

bool UICustomLayerBackground::onTouchBegan(const Touch& touch) {
    // The touch comes in world coordinates and board_ is in this layer's space, so it is converted
    // first. Inside or outside, the touch is claimed.
    if (!board_.contains(fromWorld(touch.location))) onTouchOutside_(*this);
    return true;
}

}  // namespace lagoon
