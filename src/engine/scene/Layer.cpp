/*
 * Sizes layers to the director's design resolution, read once in the constructor, and paints a
 * colour layer as one filled rectangle.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    setContentSize(Director::shared().designSize());
    setAnchor(anchor::kCenter);
    setPlacedByCorner(true);
}

ColorLayer::ColorLayer(Color color, int opacity)
    : ColorLayer(color, opacity, Director::shared().designSize()) {}

// The Layer constructor has already set the design size; the one given here replaces it.
ColorLayer::ColorLayer(Color color, int opacity, Size size) {
    setColor(color);
    setOpacity(opacity);
    setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer) {
    renderer.fillRect({{}, contentSize()}, {Tint::of(color(), opacity())});
}

}  // namespace engine
