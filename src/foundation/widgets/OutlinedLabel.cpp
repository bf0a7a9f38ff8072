/*
 * Draws the text once per offset in the outline colour and once more on top in its own, then
 * leaves the label's colour and the renderer's transform as it found them.
 */
#include "foundation/widgets/OutlinedLabel.h"

#include "engine/render/Renderer.h"

namespace lagoon {

void OutlinedLabel::setOutline(Color color, std::vector<Vec2> offsets) {
    outlineColor_ = color;
    offsets_ = std::move(offsets);
}

void OutlinedLabel::draw(Renderer& renderer) {
    const Transform ownSpace = renderer.transform;
    const Color textColor = color();
    setColor(outlineColor_);
    for (const Vec2 offset : offsets_) {
        // Each copy starts from the label's own transform, so the offsets do not add up.
        renderer.transform = ownSpace * Transform{.offset = offset};
        Label::draw(renderer);
    }
    renderer.transform = ownSpace;
    setColor(textColor);
    Label::draw(renderer);
}

}  // namespace lagoon
