/*
 * Covers an area with colour and decides by its answer to a touch's beginning whether that touch
 * goes further down. Both create functions end in the same constructor, which registers for
 * touches at the menus' priority.
 */
#include "foundation/widgets/MaskLayer.h"

namespace lagoon {

MaskLayer::MaskLayer(Color color, int opacity, Size size) : ColorLayer(color, opacity, size) {
    enableTouches(kMenuTouchPriority, Swallow::Yes);
}

Ref<MaskLayer> MaskLayer::create(int opacity, bool swallow, bool removeOnTouch) {
    auto mask = create(color::kBlack, opacity, Director::shared().designSize());
    mask->swallow = swallow;
    mask->removeOnTouch = removeOnTouch;
    return mask;
}

Ref<MaskLayer> MaskLayer::create(Color color, int opacity, Size size) {
    return make<MaskLayer>(color, opacity, size);
}

void MaskLayer::setSuperMask() {
    constexpr int kAheadOfAll = -256;
    // Lower numbers are asked first, so -256 comes before the -128 taken in the constructor.
    setTouchPriority(kAheadOfAll);
}

bool MaskLayer::onTouchBegan(const Touch& /*touch*/) {
    if (removeOnTouch) removeFromParent();
    return swallow;
}

}  // namespace lagoon
