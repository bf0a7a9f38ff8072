/*
 * Creates sprites, labels and particle effects in one call, placing sprites and labels by their
 * distance from the middle of the canvas, which GameHelper::myPos carries over to the middle of
 * the visible area.
 */
#include "foundation/helper/NodeShorthands.h"

#include "foundation/helper/GameHelper.h"

namespace lagoon {

Ref<Sprite> addSprite(std::string_view picture, float x, float y, float scale, float rotation, Node& parent,
                      float opacity) {
    auto sprite = parent.addChild(Sprite::create(picture), GameHelper::myPos(x, y));
    sprite->setScale(scale);
    sprite->setRotation(rotation);
    // The product is cut down to a whole number, not rounded.
    sprite->setOpacity(static_cast<int>(opacity * kOpaque));
    return sprite;
}

Ref<Label> addLabelTTF(std::string_view text, float x, float y, std::string_view fontName, float fontSize,
                       Color color, Node& parent, TextAlignment alignment) {
    return parent.addChild(Label::create(text, fontName, fontSize, color, {}, alignment),
                           GameHelper::myPos(x, y));
}

Ref<ParticleSystem> ParticleSystemWithFile(std::string_view name) {
    return ParticleSystem::create(formatText("particles/%s", name));
}

}  // namespace lagoon
