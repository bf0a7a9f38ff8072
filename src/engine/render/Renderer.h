#pragma once

#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Image.h"
#include "engine/core/Ref.h"
#include "engine/render/Blend.h"

namespace engine {

class Shader;
class Texture;
struct SpriteFrame;

/// A colour and an opacity, each 0 to 1, by which a picture is multiplied.
struct Tint {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;

    static Tint of(Color color, int opacity = kOpaque) {
        constexpr float kUnit = 1.0f / 255;
        return {color.red * kUnit, color.green * kUnit, color.blue * kUnit,
                static_cast<float>(opacity) * kUnit};
    }
    Tint operator*(const Tint& other) const {
        return {red * other.red, green * other.green, blue * other.blue, alpha * other.alpha};
    }
};

/// How a quad is drawn, its texture aside.
struct Paint {
    Tint tint;
    Blend blend;
    /// None for the plain one.
    Ref<Shader> shader;
};

/// What a node draws with. Everything becomes textured quads, and consecutive quads that share texture,
/// shader and blend go to the graphics card as one call; no caller needs to think about it. A quad also joins
/// an earlier call of its kind when nothing drawn since then overlaps it, as it then makes the same picture:
/// a row of buttons, each a picture and a caption, is two calls and not two for each button.
class Renderer {
public:
    static Renderer& shared();

    // Drawing, in the present space.

    /// Draws the part `source` of a picture (points, y down from its top left) stretched over `target`. A
    /// negative width or height of the target mirrors it.
    void drawPicture(const SpriteFrame& frame, const Rect& source, const Rect& target, const Paint& paint);
    /// The same for a part of a texture, given in its pixels.
    void drawTexture(const Ref<Texture>& texture, const Rect& pixels, const Rect& target, const Paint& paint);
    void fillRect(const Rect& rect, const Paint& paint);
    /// A round dot with a smooth edge.
    void drawPoint(Vec2 center, float diameter, Color color, int opacity = kOpaque);
    void drawLine(Vec2 from, Vec2 to, float width, Color color, int opacity = kOpaque);

    /// From the present space to the world.
    Transform transform;
    /// What the node being drawn inherits from its parent; it multiplies everything that is drawn.
    Tint tint;

    /// Runs `draw` with everything outside the rectangle's upright bounds cut off.
    void clipToRect(const Rect& rect, const std::function<void()>& draw);
    /// Runs `draw` with everything cut off but where `drawShape` covers (or, inverted, does not cover) a
    /// pixel by more than half.
    void clipToShape(const std::function<void()>& drawShape, bool inverted,
                     const std::function<void()>& draw);

    // Passes.

    /// Where a pass draws to.
    struct Target {
        unsigned framebuffer = 0;
        /// In pixels from the bottom left.
        Rect viewport;
        /// The part of the world that fills the viewport.
        Rect world;
        /// When false all is done but the graphics card's part.
        bool rasterise = true;
        bool clear = true;
    };
    void render(const Target& target, const std::function<void()>& draw);

    /// Pixels to the point in the pass under way.
    float pixelDensity() const { return target_.viewport.size.height / target_.world.size.height; }
    /// The nearest corner of a pixel to a world point.
    Vec2 snapToPixel(Vec2 point) const;
    /// Of the last pass.
    int drawCalls() const { return drawCalls_; }
    /// Reads a rectangle of the current framebuffer, bottom row first.
    static Image readPixels(const Rect& pixels);

private:
    friend class Immortal<Renderer>;

    struct Vertex {
        Vec2 position;
        Vec2 texCoord;
        std::uint32_t color;
    };
    /// Quads of one kind, to be drawn in one call.
    struct Batch {
        Ref<Texture> texture;
        Ref<Shader> shader;
        Blend blend;
        /// Of all its quads, in the world.
        Rect bounds;
        std::size_t quads = 0;
        /// Its first quad among those sent, and how many of its quads have been put in their place.
        std::size_t first = 0;
        std::size_t sent = 0;
    };

    Renderer();
    void beginPass();
    void makeBuffers();
    /// The batch that a quad of this kind covering `bounds` joins, made if need be.
    Batch& batchFor(const Ref<Texture>& texture, const Ref<Shader>& shader, Blend blend, const Rect& bounds);
    void flush();
    void submit();
    /// The quads of each batch together, each batch's in the order they came.
    const std::vector<Vertex>& sortedByBatch();
    void applyScissor() const;

    Target target_;
    Rect clip_;  // in the world
    float contentScale_ = 1;
    int stencilDepth_ = 0;
    int drawCalls_ = 0;

    // Since the last flush: the quads in the order they came, each with its batch, and the batches in the
    // order they are drawn. A flush sends the quads sorted by batch, in one upload; `sorted_` keeps its room
    // from frame to frame, as the others do.
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> quadBatches_;
    std::vector<Batch> batches_;
    std::vector<Vertex> sorted_;

    Ref<Shader> plainShader_;
    Ref<Shader> shapeShader_;
    Ref<Shader> forcedShader_;
    Ref<Texture> dot_;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    int context_ = 0;
};

}  // namespace engine
