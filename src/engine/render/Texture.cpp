/*
 * Puts pictures on the graphics card when they are first bound. `bind` uploads if the texture is
 * not in the current context, then applies the sampling if it is still pending. The remembered
 * context number decides whether `name_` means anything, so the upload, the update and the
 * destructor all depend on it.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include "engine/render/Context.h"
#include "engine/scene/Director.h"

namespace engine {

Texture::Texture(int pixelWidth, int pixelHeight, Source source)
    : pixelWidth_(pixelWidth), pixelHeight_(pixelHeight), source_(std::move(source)) {}

Texture::~Texture() {
    if (isUploaded()) glDeleteTextures(1, &name_);
}

Size Texture::size() const { return Size{pixelWidth_, pixelHeight_} / Director::shared().contentScale(); }

void Texture::setSampling(Sampling sampling) {
    sampling_ = sampling;
    // No OpenGL call is made here; the next `bind` sets the filters.
    samplingApplied_ = false;
}

bool Texture::isUploaded() const { return context_ == Context::number(); }

void Texture::upload() {
    std::optional<Image> image = source_ ? source_() : std::nullopt;
    // A texture without a source, or whose source fails, still gets storage of its declared size.
    if (!image) image = Image::blank(pixelWidth_, pixelHeight_);

    glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    // OpenGL ES 2 samples a texture whose sides are not powers of two only when it is clamped and
    // has no mipmap filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows of four-byte pixels suit the default unpack alignment of 4 at any width: 3 pixels make
    // 12 bytes.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->pixels.data());
    context_ = Context::number();
    // The new texture object starts with OpenGL's default filters, which expect mipmaps, so `bind`
    // must set them again.
    samplingApplied_ = false;
}

unsigned Texture::bind() {
    if (!isUploaded()) upload();
    glBindTexture(GL_TEXTURE_2D, name_);
    if (!std::exchange(samplingApplied_, true)) {
        const GLint filter = sampling_ == Sampling::Smooth ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
    return name_;
}

void Texture::update(int x, int y, const Image& patch) {
    // Nothing to patch yet: the first upload asks the source, which has to include the change by
    // then.
    if (!isUploaded()) return;
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    patch.pixels.data());
}

}  // namespace engine
