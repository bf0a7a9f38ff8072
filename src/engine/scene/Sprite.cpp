/*
 * Keeps a sprite's frame, visible part and content size in step, and draws from them. Whatever
 * sets a picture goes through `setFrame`, and `draw` takes its source from `textureRect`.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

Sprite::Sprite() { setAnchor(anchor::kCenter); }

Sprite::Sprite(std::string_view picture) : Sprite(SpriteFrames::get(picture)) {}

Sprite::Sprite(Ref<const SpriteFrame> frame) : Sprite() { setFrame(std::move(frame)); }

Ref<Sprite> Sprite::create(std::string_view picture) { return make<Sprite>(picture); }

Ref<Sprite> Sprite::create(Size size) {
    Ref<Sprite> sprite = make<Sprite>();
    sprite->setContentSize(size);
    return sprite;
}

Ref<Sprite> Sprite::create(Ref<Texture> texture) { return make<Sprite>(SpriteFrame::of(std::move(texture))); }

void Sprite::setPicture(std::string_view picture) { setFrame(SpriteFrames::get(picture)); }

void Sprite::setFrame(Ref<const SpriteFrame> frame) {
    frame_ = std::move(frame);
    // The old rectangle was measured in the old picture.
    textureRect_.reset();
    setContentSize(frame_ ? frame_->size : Size{});
}

std::string_view Sprite::pictureName() const { return frame_ ? frame_->name : std::string_view(); }

void Sprite::setTextureRect(const Rect& rect) {
    textureRect_ = rect;
    setContentSize(rect.size);
}

// Without a rectangle this is the whole untrimmed picture, and without a picture as well it is
// empty.
Rect Sprite::textureRect() const { return textureRect_.value_or(Rect({}, frame_ ? frame_->size : Size{})); }

void Sprite::draw(Renderer& renderer) {
    const Rect source = textureRect();
    const Size size = source.size;
    // A flipped side starts at the far edge and runs back: a width of 40 goes from x = 40 by -40,
    // which covers the same area mirrored.
    const Rect target{flipX_ ? size.width : 0, flipY_ ? size.height : 0, flipX_ ? -size.width : size.width,
                      flipY_ ? -size.height : size.height};
    const Paint paint{Tint::of(color(), opacity()), blend_, shader_};
    if (frame_) {
        renderer.drawPicture(*frame_, source, target, paint);
    } else if (textureRect_) {
        renderer.fillRect(target, paint);
    }
}

SpriteBatch::SpriteBatch(std::string_view textureFile) : texture_(Textures::load(textureFile)) {
    if (!texture_) reportMissing("texture", textureFile);
}

}  // namespace engine
