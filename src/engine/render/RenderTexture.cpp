/*
 * Draws nodes into a texture through a temporary framebuffer and keeps a copy of the pixels in
 * memory. paint runs a renderer pass on the texture, then reads the result back into the image
 * that the texture's restoring function shares; image and savePng work from that copy.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include <GLES2/gl2.h>

#include "engine/io/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr float kLargestSide = 4096;

// Rounds to whole pixels from 1 to 4096: at a content scale of 2, 100.3 points give 201 pixels,
// and a size of zero still gives one.
int pixelsFor(float points) {
    return static_cast<int>(
        std::clamp(std::round(points * Director::shared().contentScale()), 1.0f, kLargestSide));
}

// A framebuffer around a texture, with a stencil buffer, current for as long as it lives.
class Framebuffer {
public:
    explicit Framebuffer(Texture& texture) {
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture.pixelWidth(),
                              texture.pixelHeight());
        glGenFramebuffers(1, &name_);
        glBindFramebuffer(GL_FRAMEBUFFER, name_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.bind(), 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    }
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    ~Framebuffer() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &name_);
        glDeleteRenderbuffers(1, &stencil_);
    }

    GLuint name() const { return name_; }

private:
    GLuint name_ = 0;
    GLuint stencil_ = 0;
};

}  // namespace

RenderTexture::RenderTexture(Size size)
    : pixels_(std::make_shared<Image>(Image::blank(pixelsFor(size.width), pixelsFor(size.height)))) {
    // Made here and not in the initialiser list, because texture_ is declared before pixels_ and
    // would be built from an empty pointer.
    texture_ =
        std::make_shared<Texture>(pixels_->width, pixels_->height, [pixels = pixels_] { return *pixels; });
}

void RenderTexture::paint(Node& node) {
    // Must outlive the read-back at the end, which reads whatever framebuffer is bound. The pass
    // doesn't clear, so repeated paints add to one another.
    const Framebuffer framebuffer(*texture_);
    const Rect viewport{0, 0, pixels_->width, pixels_->height};
    Renderer& renderer = Renderer::shared();
    renderer.render({.framebuffer = framebuffer.name(),
                     .viewport = viewport,
                     .world = {{}, texture_->size()},
                     .clear = false},
                    [&] { node.visit(renderer); });
    *pixels_ = Renderer::readPixels(viewport);
}

Image RenderTexture::image() const {
    Image upright = *pixels_;
    upright.flip();
    return upright;
}

bool RenderTexture::savePng(const std::string& path) const { return ImageFile::savePng(image(), path); }

}  // namespace engine
