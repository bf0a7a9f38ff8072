/*
 * Compares the engine's scene graph with hand-written GL drawing the same moving sprites. Motions
 * gives the pose of each sprite at a moment; EngineDrawing hands the poses to scene nodes, while
 * BareDrawing turns them into vertices for a single call. benchSprites() opens the window first,
 * as the GL work needs its context, then checks that the two pictures agree, warms up and times
 * the two ways in turns. All timed loops share one frame counter, so the sprites keep moving from
 * loop to loop.
 */
#include <array>
#include <bit>
#include <cmath>
#include <numbers>
#include <vector>

#include <GLES2/gl2.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>

#include "Allocations.h"
#include "Report.h"
#include "Sections.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace bench {
namespace {

using namespace engine;

// The bare drawing uses 16-bit indices and four vertices a sprite: 2,000 sprites need 8,000
// vertices, and more than 16,384 sprites would not fit.
constexpr int kSprites = 2000;
constexpr Size kFramePixels{1136, 640};
// Must stay the frame's size divided by the content scale: 1136 / 2 = 568 and 640 / 2 = 320.
// Otherwise the two drawings would not cover the same world.
constexpr Size kDesignPoints{568, 320};
constexpr float kContentScale = 2;
constexpr int kSpritePixels = 64;
constexpr float kSpritePoints = kSpritePixels / kContentScale;
constexpr int kOpacity = 200;
constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kWarmUpFrames = 20;
constexpr int kRounds = 8;
constexpr int kFramesARound = 40;
// The engine may take at most 5% longer than the bare call.
constexpr double kMostEngineShare = 1.05;

// A soft disc, premultiplied, so that every sprite really blends with what is behind it.
Image softDisc() {
    constexpr float kRadius = kSpritePixels / 2.0f;
    Image image = Image::blank(kSpritePixels, kSpritePixels);
    for (int y = 0; y < kSpritePixels; ++y) {
        for (int x = 0; x < kSpritePixels; ++x) {
            // Measured from the pixel's centre, hence the half: close to 0 in the middle of the
            // disc and 1 at the radius.
            const float distance = std::hypot(x + 0.5f - kRadius, y + 0.5f - kRadius) / kRadius;
            // Fully opaque up to a distance of 0.2, 0.2 at the radius and nothing from 1.2 on, so
            // the corners, at about 1.39, are clear.
            const float alpha = std::clamp(1.2f - distance, 0.0f, 1.0f);
            const std::array<float, 3> colour{0.3f + 0.7f * static_cast<float>(x) / kSpritePixels, 0.6f,
                                              1.0f - 0.5f * static_cast<float>(y) / kSpritePixels};
            std::uint8_t* pixel = image.pixel(x, y);
            // Colour is multiplied by alpha here because both drawings blend premultiplied pixels.
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>(colour[channel] * alpha * kOpaque);
            pixel[3] = static_cast<std::uint8_t>(alpha * kOpaque);
        }
    }
    return image;
}

// Where each sprite is at a moment: drifting across the screen and round again, and turning.
struct Pose {
    Vec2 center;
    float degrees;
};

// The seed is fixed and at() depends only on the index and the time, so every run sees the same
// motion, and both drawings get identical poses for the same moment.
class Motions {
public:
    explicit Motions(const Rect& world) : world_(world) {
        std::uint32_t seed = 12345;
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            // The low 8 bits are dropped; the 24 that are left fit a float exactly and give a
            // value from 0 up to, but not including, 1.
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int index = 0; index < kSprites; ++index) {
            starts_.push_back(world.at(next(), next()));
            const float heading = next() * 2 * std::numbers::pi_v<float>;
            // A random direction at 20 to 100 points a second.
            velocities_.push_back(Vec2{std::cos(heading), std::sin(heading)} * (20 + 80 * next()));
            // Between half a turn a second one way and half a turn the other.
            spins_.push_back(-180 + 360 * next());
        }
    }

    Pose at(int index, float seconds) const {
        const Vec2 travelled = starts_[index] + velocities_[index] * seconds - world_.origin;
        // floor() rounds downwards, so positions left of the origin wrap too: -10 in a width of
        // 568 becomes -10 + 568 = 558. A plain remainder would stay negative.
        const auto wrap = [](float value, float length) {
            return value - length * std::floor(value / length);
        };
        return {
            world_.origin + Vec2{wrap(travelled.x, world_.size.width), wrap(travelled.y, world_.size.height)},
            spins_[index] * seconds};
    }

private:
    Rect world_;
    std::vector<Vec2> starts_;
    std::vector<Vec2> velocities_;
    std::vector<float> spins_;
};

// The same sprites drawn without the engine: vertices made by hand and a single call.
class BareDrawing {
public:
    // Needs a current GL context, as it creates all its GL objects here; draw() then only binds
    // them.
    explicit BareDrawing(const Rect& world) : world_(world) {
        program_ = glCreateProgram();
        attach(GL_VERTEX_SHADER,
               "attribute vec2 a_position; attribute vec4 a_color; attribute vec2 a_texCoord;"
               "uniform mat4 u_projection; varying vec4 v_color; varying vec2 v_texCoord;"
               "void main() { gl_Position = u_projection * vec4(a_position, 0.0, 1.0);"
               " v_color = a_color; v_texCoord = a_texCoord; }");
        attach(GL_FRAGMENT_SHADER,
               "precision mediump float; varying vec4 v_color; varying vec2 v_texCoord;"
               "uniform sampler2D u_texture;"
               "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }");
        // Attribute locations take effect at the next link, so they are bound before it, and the
        // uniform is looked up after it.
        glBindAttribLocation(program_, kPosition, "a_position");
        glBindAttribLocation(program_, kColor, "a_color");
        glBindAttribLocation(program_, kTexCoord, "a_texCoord");
        glLinkProgram(program_);
        projection_ = glGetUniformLocation(program_, "u_projection");

        const Image disc = softDisc();
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        // The default minifying filter reads mipmaps, and none are made here; without this line
        // the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, disc.width, disc.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     disc.pixels.data());

        std::vector<std::uint16_t> indices;
        for (int quad = 0; quad < kSprites; ++quad) {
            // Two triangles that share the edge from corner 1 to corner 2. Quad 3, for example,
            // uses vertices 12 to 15.
            for (const int corner : {0, 1, 2, 2, 1, 3})
                indices.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
        }
        glGenBuffers(1, &indexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                     indices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &vertexBuffer_);
        // Sized once, so that place() overwrites the vertices without allocating.
        vertices_.resize(std::size_t{kSprites} * 4);
    }

    // Each object owns its GL names; a copy would delete them a second time.
    BareDrawing(const BareDrawing&) = delete;
    BareDrawing& operator=(const BareDrawing&) = delete;
    // The context must still be current here, so the window has to outlive this object.
    ~BareDrawing() {
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
        glDeleteTextures(1, &texture_);
        glDeleteProgram(program_);
    }

    void place(const Motions& motions, float seconds) {
        constexpr float kHalf = kSpritePoints / 2;
        // White at the sprites' opacity, premultiplied, has the same value in all four channels.
        // byte() rounds to nearest, which brings back 200.
        constexpr float kUnit = static_cast<float>(kOpacity) / kOpaque;
        const auto byte = [](float value) { return static_cast<std::uint8_t>(value * kOpaque + 0.5f); };
        // Packed in memory order, so GL reads the four bytes as red, green, blue and alpha on any
        // byte order.
        const std::uint32_t color =
            std::bit_cast<std::uint32_t>(std::array{byte(kUnit), byte(kUnit), byte(kUnit), byte(kUnit)});
        for (int index = 0; index < kSprites; ++index) {
            const Pose pose = motions.at(index, seconds);
            const float radians = pose.degrees * std::numbers::pi_v<float> / 180;
            // Clockwise, as everywhere in the game.
            const Vec2 across = Vec2{std::cos(radians), -std::sin(radians)} * kHalf;
            // At 0 degrees the half-axes are (16, 0) and (0, 16); at 90 degrees the right-hand
            // side points down, to (0, -16).
            const Vec2 up = Vec2{std::sin(radians), std::cos(radians)} * kHalf;
            Vertex* quad = &vertices_[std::size_t{4} * index];
            // Corners run bottom left, bottom right, top left, top right, the order that the index
            // pattern expects. Texture rows start at the top of the image, so the bottom corners
            // have 1 as their second coordinate.
            quad[0] = {pose.center - across - up, {0, 1}, color};
            quad[1] = {pose.center + across - up, {1, 1}, color};
            quad[2] = {pose.center - across + up, {0, 0}, color};
            quad[3] = {pose.center + across + up, {1, 0}, color};
        }
    }

    void draw() const {
        // The engine draws in the same context between these calls, so every piece of state that
        // matters is set again here instead of being assumed.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, static_cast<GLsizei>(kFramePixels.width), static_cast<GLsizei>(kFramePixels.height));
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        // The source factor is one because the colours already carry their alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program_);
        // Maps the world, in points, to the whole viewport, so vertices can be placed in the same
        // coordinates as the engine's sprites.
        const glm::mat4 projection = glm::ortho(world_.minX(), world_.maxX(), world_.minY(), world_.maxY());
        glUniformMatrix4fv(projection_, 1, GL_FALSE, &projection[0][0]);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        // Gives the buffer fresh contents on every call, so the cost of uploading the vertices is
        // part of the bare drawing's time.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                     vertices_.data(), GL_STREAM_DRAW);
        // Types other than float are normalised, so that a colour byte of 255 reaches the shader
        // as 1. The offset travels as a pointer because a vertex buffer is bound.
        const auto describe = [](GLuint attribute, GLint count, GLenum type, std::size_t offset) {
            glEnableVertexAttribArray(attribute);
            glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                                  std::bit_cast<const void*>(offset));
        };
        describe(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
        describe(kTexCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));
        describe(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        // With an index buffer bound, the null pointer means offset 0 within it. Six indices a
        // sprite make 12,000.
        glDrawElements(GL_TRIANGLES, kSprites * 6, GL_UNSIGNED_SHORT, nullptr);
    }

private:
    static constexpr GLuint kPosition = 0, kColor = 1, kTexCoord = 2;

    // Uploaded as it lies in memory: the size is the stride and the member offsets describe the
    // attributes, so a changed member needs its describe() call changed too.
    struct Vertex {
        Vec2 position;
        Vec2 texCoord;
        std::uint32_t color;
    };

    void attach(GLenum kind, const char* source) const {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
        // An attached shader is only marked for deletion; it goes when the program does, so
        // nothing needs to keep its name.
        glDeleteShader(shader);
    }

    Rect world_;
    GLuint program_ = 0;
    GLint projection_ = -1;
    GLuint texture_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    std::vector<Vertex> vertices_;
};

// Draws through the scene graph: one sprite node for each motion, all with the same texture, in a
// scene handed to the Director. Only a reference to the motions is kept, so they must outlive this
// object.
class EngineDrawing {
public:
    explicit EngineDrawing(const Motions& motions) : motions_(motions) {
        const Ref<Texture> disc =
            std::make_shared<Texture>(kSpritePixels, kSpritePixels, [] { return softDisc(); });
        scene_ = make<Scene>();
        for (int index = 0; index < kSprites; ++index) {
            const Ref<Sprite> sprite = scene_->addChild(Sprite::create(disc));
            sprite->setOpacity(kOpacity);
            sprites_.push_back(sprite);
        }
        Director::shared().runScene(scene_);
    }

    void place(float seconds) {
        for (int index = 0; index < kSprites; ++index) {
            const Pose pose = motions_.at(index, seconds);
            sprites_[index]->setPosition(pose.center);
            sprites_[index]->setRotation(pose.degrees);
        }
    }

private:
    const Motions& motions_;
    Ref<Scene> scene_;
    std::vector<Ref<Sprite>> sprites_;
};

// The thousandths of the colour values that differ by more than rounding between the two pictures of one
// moment: both ways must really draw the same.
double differenceInThousandths(EngineDrawing& engine, BareDrawing& bare, const Motions& motions) {
    // The two ways may round a colour differently, so values up to 2 apart count as equal.
    constexpr int kRounding = 2;
    engine.place(0);
    Director::shared().runFrame(true);
    // Read back before the bare drawing, which clears and overwrites the same framebuffer.
    const Image byEngine = Renderer::readPixels({{}, kFramePixels});
    bare.place(motions, 0);
    bare.draw();
    const Image byHand = Renderer::readPixels({{}, kFramePixels});
    std::size_t differing = 0;
    // The subtraction promotes both bytes to int, so a negative difference reaches abs() intact.
    // Alpha bytes are compared along with the colours.
    for (std::size_t byte = 0; byte < byEngine.pixels.size(); ++byte)
        differing += std::abs(byEngine.pixels[byte] - byHand.pixels[byte]) > kRounding;
    return 1000.0 * static_cast<double>(differing) / static_cast<double>(byEngine.pixels.size());
}

}  // namespace

bool benchSprites() {
    // Declared first and so destroyed last: the drawings below use its context until they are
    // gone.
    const Window window({.title = "lagoon-bench", .size = kFramePixels, .offscreen = true});
    if (!window.error().empty()) {
        fmt::print(stderr, "lagoon-bench: {}\n", window.error());
        return false;
    }
    Director& director = Director::shared();
    director.setFrameSize(kFramePixels);
    director.setDesignResolution(kDesignPoints);
    director.setContentScale(kContentScale);
    director.setFrameInterval(kFrameSeconds);

    const Motions motions(director.visibleRect());
    EngineDrawing engine(motions);
    BareDrawing bare(director.visibleRect());
    director.runFrame(true);  // enters the scene
    const double difference = differenceInThousandths(engine, bare, motions);

    Samples engineFrames, bareFrames, engineMainThread, bareMainThread, drawCalls;
    std::uint64_t steadyAllocations = 0;
    int frame = 0;
    // Captures the counter by reference, so each call gives the time of the current frame. Time
    // follows the frames, not the clock, and a slow machine sees the same motion.
    const auto seconds = [&frame] { return static_cast<float>(frame) * kFrameSeconds; };
    // Runs both ways untimed, so that work done only on first use stays out of the samples.
    for (int warmUp = 0; warmUp < kWarmUpFrames; ++warmUp, ++frame) {
        engine.place(seconds());
        director.runFrame(true);
        bare.place(motions, seconds());
        bare.draw();
    }
    // Finishes what the warm-up left queued, or the first timed frame would pay for it.
    glFinish();
    // Taken in turns, so that a change in the machine's load falls on both alike.
    for (int round = 0; round < kRounds; ++round) {
        // Whole frames through the engine, rasterising included. Each round has 40 frames of each
        // of the three kinds, so 8 rounds give 320 samples apiece.
        for (int index = 0; index < kFramesARound; ++index, ++frame) {
            const std::uint64_t allocationsBefore = allocationCount();
            Stopwatch watch;
            engine.place(seconds());
            director.runFrame(true);
            glFinish();
            const double milliseconds = watch.milliseconds();
            // Added before the samples are stored, so that their growing vectors are not counted
            // as the engine's.
            steadyAllocations += allocationCount() - allocationsBefore;
            engineFrames.add(milliseconds);
            drawCalls.add(Renderer::shared().drawCalls());
        }
        for (int index = 0; index < kFramesARound; ++index, ++frame) {
            // The watch covers placing, drawing and finishing, the same span as for the engine, so
            // that the ratio of the medians is fair.
            Stopwatch watch;
            bare.place(motions, seconds());
            bare.draw();
            glFinish();
            bareFrames.add(watch.milliseconds());
        }
        // Processor work alone: the engine runs its frame without rasterising, and the bare way
        // only places its vertices and does not draw.
        for (int index = 0; index < kFramesARound; ++index, ++frame) {
            Stopwatch watch;
            engine.place(seconds());
            director.runFrame(false);
            engineMainThread.add(watch.milliseconds());
            watch.restart();
            bare.place(motions, seconds());
            bareMainThread.add(watch.milliseconds());
        }
    }

    heading(fmt::format("{} moving, turning, blended {} x {} sprites at {} x {}", kSprites, kSpritePixels,
                        kSpritePixels, kFramePixels.width, kFramePixels.height));
    inform("a frame through the scene graph, median", engineFrames.median(), "ms");
    inform("a frame as one bare draw call, median", bareFrames.median(), "ms");
    bool meets = report("the scene graph's time over the bare call's",
                        engineFrames.median() / bareFrames.median(), kMostEngineShare, "x");
    inform("main thread through the scene graph, rasterising aside", engineMainThread.median(), "ms");
    inform("main thread placing the bare call's vertices", bareMainThread.median(), "ms");
    // One call for all 2,000 sprites is the bound, so a single frame that splits the batch misses
    // it.
    meets &= report("draw calls a frame (one texture, shader and blend)", drawCalls.highest(), 1, "");
    // The bound is zero, so even one allocation in the 320 frames, an average of about 0.003,
    // misses it.
    meets &= report("allocations a steady frame",
                    static_cast<double>(steadyAllocations) / static_cast<double>(engineFrames.size()), 0, "");
    meets &= report("colour values that differ between the two pictures", difference, 1, "per mille");
    // Called while the window still exists; it is destroyed only when the function returns.
    director.shutDown();
    return meets;
}

}  // namespace bench
