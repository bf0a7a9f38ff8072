/*
 * Turns drawing calls into textured quads, gathers them into batches and sends them to OpenGL ES.
 * render sets up the target and runs the caller's drawing; each quad goes through drawTexture,
 * which drops what can't be seen, picks a batch with batchFor and appends four vertices in world
 * space. flush submits the batches, and must come before a change to state that queued quads
 * depend on, such as scissor or stencil. A pass without rasterising batches and counts in the same
 * way but submits nothing. Passes share one set of fields, so they must not be nested.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <bit>

#include <GLES2/gl2.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>

#include "engine/render/Context.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteFrames.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Bounds the vertices to 8192 * 4 = 32768, whose highest number, 32767, fits the 16-bit indices.
constexpr std::size_t kQuadsPerCall = 8192;
constexpr std::size_t kVerticesPerQuad = 4;
// Two triangles sharing the diagonal from corner 1 to corner 2; drawTexture must push the corners
// in the order lower left, lower right, upper left, upper right.
constexpr std::array<std::uint16_t, 6> kQuadIndices{0, 1, 2, 2, 1, 3};
constexpr std::size_t kBatchesLookedBack = 16;

constexpr const char* kPlainSource =
    "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }";
// Pixels at half alpha or less are discarded and so leave the stencil alone; the rest output zero,
// which under the default and additive blends leaves the picture's colours unchanged.
constexpr const char* kShapeSource =
    "void main() { if (texture2D(u_texture, v_texCoord).a * v_color.a <= 0.5) discard; gl_FragColor = "
    "vec4(0.0); }";

// A white disc. Its middle also serves for plain fills, so that they need no shader of their own.
constexpr int kDotPixels = 32;
constexpr Rect kDotMiddle{kDotPixels / 2 - 1, kDotPixels / 2 - 1, 2, 2};

std::optional<Image> drawDot() {
    constexpr float kRadius = kDotPixels / 2.0f;
    constexpr float kEdgePixels = 2;
    Image dot = Image::blank(kDotPixels, kDotPixels);
    for (int y = 0; y < kDotPixels; ++y) {
        for (int x = 0; x < kDotPixels; ++x) {
            const float inside = kRadius - Vec2{x + 0.5, y + 0.5}.distanceTo({kRadius, kRadius});
            const float cover = std::clamp(inside / kEdgePixels, 0.0f, 1.0f);
            std::fill_n(dot.pixel(x, y), Image::kBytesPerPixel, static_cast<std::uint8_t>(cover * kOpaque));
        }
    }
    return dot;
}

GLenum glFactor(Blend::Factor factor) {
    constexpr std::array<GLenum, 7> kFactors{
        GL_ZERO,     GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
        GL_DST_COLOR};
    return kFactors[static_cast<std::size_t>(factor)];
}

// The bytes lie in memory as red, green, blue, alpha, the order the colour attribute reads. With
// alpha 0, the default blend keeps the destination whole and adds the colour to it.
std::uint32_t packPremultiplied(const Tint& tint, bool addsLight) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(value * kOpaque + 0.5f); };
    return std::bit_cast<std::uint32_t>(std::array{byte(tint.red * tint.alpha), byte(tint.green * tint.alpha),
                                                   byte(tint.blue * tint.alpha),
                                                   byte(addsLight ? 0 : tint.alpha)});
}

const void* bufferOffset(std::size_t bytes) { return std::bit_cast<const void*>(bytes); }

Rect united(const Rect& one, const Rect& other) {
    const Vec2 low{std::min(one.minX(), other.minX()), std::min(one.minY(), other.minY())};
    const Vec2 high{std::max(one.maxX(), other.maxX()), std::max(one.maxY(), other.maxY())};
    return {low, Size{high.x - low.x, high.y - low.y}};
}

GLint wholePixel(float value) { return static_cast<GLint>(std::lround(value)); }

}  // namespace

Renderer& Renderer::shared() {
    static Immortal<Renderer> instance;
    return *instance;
}

Renderer::Renderer()
    : plainShader_(std::make_shared<Shader>(kPlainSource)),
      shapeShader_(std::make_shared<Shader>(kShapeSource)),
      dot_(std::make_shared<Texture>(kDotPixels, kDotPixels, drawDot)) {
    vertices_.reserve(kQuadsPerCall * kVerticesPerQuad);
}

void Renderer::drawPicture(const SpriteFrame& frame, const Rect& source, const Rect& target,
                           const Paint& paint) {
    const Rect shown = source.intersection({frame.trim, frame.region.size});
    if (shown.size.width <= 0 || shown.size.height <= 0) return;

    const float stretchX = target.size.width / source.size.width;
    const float stretchY = target.size.height / source.size.height;
    // Source y runs down and target y up, hence the distance from the source's bottom. With a
    // source of 100 by 100, a target of 200 by 200 at the origin and a trimmed region of 50 by 60
    // at (10, 20), the part lies at (20, 40) and measures 100 by 120.
    const Rect part{target.minX() + (shown.minX() - source.minX()) * stretchX,
                    target.minY() + (source.maxY() - shown.maxY()) * stretchY, shown.size.width * stretchX,
                    shown.size.height * stretchY};
    const Rect pixels{(frame.region.origin + shown.origin - frame.trim) * contentScale_,
                      shown.size * contentScale_};
    drawTexture(frame.texture, pixels, part, paint);
}

void Renderer::drawTexture(const Ref<Texture>& texture, const Rect& pixels, const Rect& target,
                           const Paint& paint) {
    const Tint color = tint * paint.tint;
    const Ref<Shader>& shader = forcedShader_ ? forcedShader_ : paint.shader ? paint.shader : plainShader_;
    // With premultiplied colours, adding is ordinary blending at alpha 0, so glows need not break a batch.
    const bool addsLight =
        paint.blend == kAdditiveBlend && shader == plainShader_ && target_.framebuffer == 0;
    const Blend blend = addsLight ? Blend{} : paint.blend;
    // An invisible quad can be dropped only under the default blend: with other factors even a
    // zero source may change what is there, and a custom shader may ignore the tint.
    if (color.alpha <= 0 && blend == Blend{} && !paint.shader) return;
    const Rect bounds = transform.apply(target);
    if (!bounds.intersects(clip_)) return;

    // Has to come before batchFor, as a flush empties the batches.
    if (vertices_.size() == kQuadsPerCall * kVerticesPerQuad) flush();
    quadBatches_.push_back(
        static_cast<std::uint32_t>(&batchFor(texture, shader, blend, bounds) - batches_.data()));

    const Vec2 corner = transform.apply(target.origin);
    const Vec2 across = transform.xAxis * target.size.width;
    const Vec2 up = transform.yAxis * target.size.height;
    const Size whole{texture->pixelWidth(), texture->pixelHeight()};
    const float left = pixels.minX() / whole.width;
    const float right = pixels.maxX() / whole.width;
    const float top = pixels.minY() / whole.height;
    const float bottom = pixels.maxY() / whole.height;
    const std::uint32_t packed = packPremultiplied(color, addsLight);
    vertices_.push_back({corner, {left, bottom}, packed});
    vertices_.push_back({corner + across, {right, bottom}, packed});
    vertices_.push_back({corner + up, {left, top}, packed});
    vertices_.push_back({corner + across + up, {right, top}, packed});
}

void Renderer::fillRect(const Rect& rect, const Paint& paint) { drawTexture(dot_, kDotMiddle, rect, paint); }

void Renderer::drawPoint(Vec2 center, float diameter, Color color, int opacity) {
    drawTexture(dot_, {0, 0, kDotPixels, kDotPixels}, Rect::around(center, {diameter, diameter}),
                {Tint::of(color, opacity)});
}

void Renderer::drawLine(Vec2 from, Vec2 to, float width, Color color, int opacity) {
    const Transform outer = transform;
    const Vec2 along = (to - from).normalized();
    // The x axis runs along the line and the y axis across it, so a plain rectangle will do: from
    // (0, 0) to (3, 4) the axes are (0.6, 0.8) and (-0.8, 0.6), and the rectangle is 5 long.
    transform = outer * Transform{along, {-along.y, along.x}, from};
    fillRect({0, -width / 2, from.distanceTo(to), width}, {Tint::of(color, opacity)});
    transform = outer;
}

Vec2 Renderer::snapToPixel(Vec2 point) const {
    const Vec2 pixel = (point - target_.world.origin) * pixelDensity();
    return target_.world.origin + Vec2{std::round(pixel.x), std::round(pixel.y)} / pixelDensity();
}

void Renderer::applyScissor() const {
    if (!target_.rasterise) return;
    const auto toPixel = [this](Vec2 point) {
        const Vec2 inside = point - target_.world.origin;
        return target_.viewport.at(inside.x / target_.world.size.width, inside.y / target_.world.size.height);
    };
    const Vec2 low = toPixel(clip_.origin);
    const Vec2 high = toPixel(clip_.at(1, 1));
    // Both edges are rounded before subtracting, so clips that share an edge leave no gap: edges
    // 10.4 and 20.6 give 10 and a width of 11.
    glScissor(wholePixel(low.x), wholePixel(low.y), wholePixel(high.x) - wholePixel(low.x),
              wholePixel(high.y) - wholePixel(low.y));
}

void Renderer::clipToRect(const Rect& rect, const std::function<void()>& draw) {
    const Rect outer = clip_;
    const Rect inner = outer.intersection(transform.apply(rect));
    if (!(inner.size.width > 0 && inner.size.height > 0)) return;
    // Quads queued so far belong to the outer clip, and those from draw to the inner one, so each
    // change of scissor has a flush before it.
    flush();
    clip_ = inner;
    applyScissor();
    draw();
    flush();
    clip_ = outer;
    applyScissor();
}

// Each level of nesting has one bit of the stencil buffer, and a pixel is drawn when all of them are set.
void Renderer::clipToShape(const std::function<void()>& drawShape, bool inverted,
                           const std::function<void()>& draw) {
    // The first level has the value 1, the second 2, the third 4; the 8-bit stencil buffer that
    // RenderTexture attaches has room for eight levels.
    const GLuint bit = 1u << stencilDepth_;
    const auto testBits = [this](GLuint bits) {
        flush();
        if (!target_.rasterise) return;
        glStencilFunc(GL_EQUAL, static_cast<GLint>(bits), bits);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        if (bits == 0) glDisable(GL_STENCIL_TEST);
    };

    flush();
    if (target_.rasterise) {
        glEnable(GL_STENCIL_TEST);
        // The mask limits both the clear and the shape to this level's bit, leaving those of the
        // outer levels as they are. Inverted, the bit starts set and the shape takes it away.
        glStencilMask(bit);
        glClearStencil(inverted ? static_cast<GLint>(bit) : 0);
        glClear(GL_STENCIL_BUFFER_BIT);
        glStencilFunc(GL_ALWAYS, inverted ? 0 : static_cast<GLint>(bit), bit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    }
    forcedShader_ = shapeShader_;
    drawShape();
    forcedShader_ = nullptr;

    // At the second level bit is 2, so 2 * 2 - 1 = 3 tests both bits, and afterwards 2 - 1 = 1
    // tests the outer one again; at the first level that is 0, which turns the test off.
    testBits(2 * bit - 1);
    ++stencilDepth_;
    draw();
    --stencilDepth_;
    testBits(bit - 1);
}

void Renderer::render(const Target& target, const std::function<void()>& draw) {
    target_ = target;
    clip_ = target.world;
    contentScale_ = Director::shared().contentScale();
    transform = {};
    tint = {};
    drawCalls_ = 0;
    if (target.rasterise) beginPass();
    draw();
    flush();
}

void Renderer::beginPass() {
    // context_ starts at 0 and the numbers at 1, so the first pass makes the buffers, as does the
    // first after a lost context.
    if (context_ != Context::number()) makeBuffers();
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
    const Rect& viewport = target_.viewport;
    glViewport(wholePixel(viewport.minX()), wholePixel(viewport.minY()), wholePixel(viewport.size.width),
               wholePixel(viewport.size.height));
    if (target_.clear) {
        // glClear obeys the scissor, which may still hold the last clip.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glEnable(GL_SCISSOR_TEST);
    applyScissor();
    glEnable(GL_BLEND);

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto describe = [](GLuint attribute, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), bufferOffset(offset));
    };
    describe(Shader::kPositionAttribute, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(Shader::kTexCoordAttribute, 2, GL_FLOAT, offsetof(Vertex, texCoord));
    describe(Shader::kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

// Every quad has the same index pattern, so the indices are uploaded once for each context: quad 1
// gets 4, 5, 6, 6, 5, 7. The old names are not deleted, as they went with their context.
void Renderer::makeBuffers() {
    std::vector<std::uint16_t> indices;
    for (std::size_t quad = 0; quad < kQuadsPerCall; ++quad) {
        for (const std::uint16_t corner : kQuadIndices) {
            indices.push_back(static_cast<std::uint16_t>(quad * kVerticesPerQuad + corner));
        }
    }
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(std::uint16_t)},
                 indices.data(), GL_STATIC_DRAW);
    context_ = Context::number();
}

Renderer::Batch& Renderer::batchFor(const Ref<Texture>& texture, const Ref<Shader>& shader, Blend blend,
                                    const Rect& bounds) {
    const auto joins = [&](Batch& batch) -> Batch& {
        batch.bounds = batch.quads == 0 ? bounds : united(batch.bounds, bounds);
        ++batch.quads;
        return batch;
    };
    // Back through the batches since the last flush, as long as none of them is drawn over by this quad. A
    // few steps find nearly all the joins there are, and keep the search cheap.
    const std::size_t nearest =
        batches_.size() > kBatchesLookedBack ? batches_.size() - kBatchesLookedBack : 0;
    for (std::size_t index = batches_.size(); index-- > nearest;) {
        Batch& batch = batches_[index];
        // The kind is compared before the overlap, because quads within a batch keep their order
        // and may cover one another. A different batch that overlaps ends the search: joining an
        // earlier one would put this quad beneath it.
        if (batch.texture == texture && batch.shader == shader && batch.blend == blend) return joins(batch);
        if (batch.bounds.intersects(bounds)) break;
    }
    return joins(batches_.emplace_back(Batch{texture, shader, blend}));
}

void Renderer::flush() {
    if (batches_.empty()) return;
    drawCalls_ += static_cast<int>(batches_.size());
    if (target_.rasterise) submit();
    vertices_.clear();
    quadBatches_.clear();
    batches_.clear();
}

void Renderer::submit() {
    // A single batch is already in order, and its first is still 0.
    const std::vector<Vertex>& upload = batches_.size() == 1 ? vertices_ : sortedByBatch();
    glBufferData(GL_ARRAY_BUFFER, std::ssize(upload) * GLsizeiptr{sizeof(Vertex)}, upload.data(),
                 GL_STREAM_DRAW);

    const Rect& world = target_.world;
    const glm::mat4 projection = glm::ortho(world.minX(), world.maxX(), world.minY(), world.maxY());
    for (const Batch& batch : batches_) {
        glUniformMatrix4fv(batch.shader->use(), 1, GL_FALSE, &projection[0][0]);
        batch.texture->bind();
        glBlendFunc(glFactor(batch.blend.source), glFactor(batch.blend.destination));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quads * kQuadIndices.size()),
                       GL_UNSIGNED_SHORT,
                       bufferOffset(batch.first * kQuadIndices.size() * sizeof(std::uint16_t)));
    }
}

// A counting sort: each batch gets its range, then each quad goes to the next free place in its
// batch's range. Quads of batches 0, 1, 0 get places 0, 2, 1. sent must start at 0, so this can
// run once per flush.
const std::vector<Renderer::Vertex>& Renderer::sortedByBatch() {
    std::size_t first = 0;
    for (Batch& batch : batches_) {
        batch.first = first;
        first += batch.quads;
    }
    sorted_.resize(vertices_.size());
    for (std::size_t quad = 0; quad < quadBatches_.size(); ++quad) {
        Batch& batch = batches_[quadBatches_[quad]];
        const auto from = vertices_.begin() + static_cast<std::ptrdiff_t>(quad * kVerticesPerQuad);
        const auto to =
            sorted_.begin() + static_cast<std::ptrdiff_t>((batch.first + batch.sent++) * kVerticesPerQuad);
        std::copy_n(from, kVerticesPerQuad, to);
    }
    return sorted_;
}

// Reads whichever framebuffer is bound. Rows of four-byte pixels meet OpenGL's default row
// alignment at any width.
Image Renderer::readPixels(const Rect& pixels) {
    Image image = Image::blank(wholePixel(pixels.size.width), wholePixel(pixels.size.height));
    glReadPixels(wholePixel(pixels.minX()), wholePixel(pixels.minY()), image.width, image.height, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

}  // namespace engine
