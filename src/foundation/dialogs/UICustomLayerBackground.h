#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// Dims the screen behind a dialog's board, swallows touches, and can report those that miss the board.
class UICustomLayerBackground : public Layer {
public:
    /// `index` names a backdrop, 0 to 8; they all look alike. `board` is in this layer's space.
    UICustomLayerBackground(unsigned index, const Rect& board, Callback<Node&> onTouchOutside);
    static Ref<UICustomLayerBackground> create(unsigned index, const Rect& board,
                                               Callback<Node&> onTouchOutside = {});

    bool onTouchBegan(const Touch& touch) override;

private:
    Rect board_;
    Callback<Node&> onTouchOutside_;
};

}  // namespace lagoon
