#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Blend.h"
#include "engine/render/SpriteFrames.h"
#include "engine/scene/Node.h"

namespace engine {

class Shader;

/// A picture, anchored at its centre. Its content size is that of the untrimmed picture.
///
/// A sprite without a picture has a size and draws nothing, unless it is given a texture rectangle: that it
/// fills with its colour.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view picture);
    explicit Sprite(Ref<const SpriteFrame> frame);

    /// Never none: a missing picture is reported, and gives a sprite without one.
    static Ref<Sprite> create(std::string_view picture);
    /// A sprite without a picture, to hold others.
    static Ref<Sprite> create(Size size = {});
    static Ref<Sprite> create(Ref<Texture> texture);

    /// A new picture resets the size and the texture rectangle, and nothing else.
    void setPicture(std::string_view picture);
    void setFrame(Ref<const SpriteFrame> frame);
    const Ref<const SpriteFrame>& frame() const { return frame_; }
    /// Empty without a picture.
    std::string_view pictureName() const;

    /// Shows only this part of the picture, and takes its size. It is in points, y down from the picture's
    /// own top left, also when the picture lies in a sheet. Width 0 is legal.
    void setTextureRect(const Rect& rect);
    Rect textureRect() const;

    /// Flipping mirrors the sprite's own picture, not its children.
    void setFlipX(bool flipped) { flipX_ = flipped; }
    void setFlipY(bool flipped) { flipY_ = flipped; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }
    void setShader(Ref<Shader> shader) { shader_ = std::move(shader); }

protected:
    void draw(Renderer& renderer) override;

private:
    Ref<const SpriteFrame> frame_;
    Ref<Shader> shader_;
    std::optional<Rect> textureRect_;
    Blend blend_;
    bool flipX_ = false;
    bool flipY_ = false;
};

/// A parent for sprites of one texture. The renderer batches by itself; this keeps them next to each other
/// in the drawing order, and the texture loaded.
class SpriteBatch : public Node {
public:
    explicit SpriteBatch(std::string_view textureFile);

private:
    Ref<Texture> texture_;
};

}  // namespace engine
