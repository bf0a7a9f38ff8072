#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The shade behind a dialog. It takes touches at -128, so that nothing older than itself reacts while the
/// buttons added to it still do.
class MaskLayer : public ColorLayer {
public:
    MaskLayer(Color color, int opacity, Size size);
    /// Black, over the whole design.
    static Ref<MaskLayer> create(int opacity, bool swallow, bool removeOnTouch);
    static Ref<MaskLayer> create(Color color, int opacity, Size size);

    /// Whether a touch is kept from what lies below.
    bool swallow = true;
    bool removeOnTouch = false;

    /// Takes touches ahead of every menu.
    void setSuperMask();

    bool onTouchBegan(const Touch& touch) override;
};

}  // namespace lagoon
