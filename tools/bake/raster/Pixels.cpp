/*
 * Makes, trims and encodes images held as rows of four-byte pixels with alpha last. visibleRect
 * finds the part worth keeping, and cropped copies such a part into a new image. The encoders
 * gather in a string the bytes that cairo and stb hand over piece by piece, and throw when the
 * library reports a failure.
 */
#include "bake/raster/Pixels.h"

#include <algorithm>

#include <stb_image_write.h>

#include "bake/core/Problems.h"
#include "bake/raster/Canvas.h"

namespace bake {
namespace {

constexpr int kAlpha = 3;
constexpr int kJpegQuality = 92;

}  // namespace

engine::Image clearImage(int width, int height) {
    engine::Image image{width, height};
    // The offset of the row below the last is the size of the whole image in bytes. The new bytes
    // are zero, so the pixels start out clear.
    image.pixels.resize(offsetOf(image, 0, height));
    return image;
}

PixelRect visibleRect(const engine::Image& image) {
    int left = image.width, top = image.height, right = -1, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.pixels[offsetOf(image, x, y) + kAlpha] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // right is still -1 when no pixel had any alpha.
    if (right < 0) return {0, 0, 1, 1};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    // The ends are exclusive, hence + 2: visible columns 5 to 9 give left 4 and width 11 - 4 = 7.
    // At the image's border the margin is cut off.
    return {left, top, std::min(right + 2, image.width) - left, std::min(bottom + 2, image.height) - top};
}

// The rectangle must lie within the image, as its rows are copied without clipping.
engine::Image cropped(const engine::Image& image, const PixelRect& rect) {
    engine::Image part = clearImage(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) {
        std::copy_n(&image.pixels[offsetOf(image, rect.x, rect.y + y)],
                    rect.width * engine::Image::kBytesPerPixel, &part.pixels[offsetOf(part, 0, y)]);
    }
    return part;
}

std::string encodePng(const engine::Image& image) {
    const auto append = [](void* file, const unsigned char* bytes, unsigned length) {
        static_cast<std::string*>(file)->append(reinterpret_cast<const char*>(bytes), length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string file;
    if (cairo_surface_write_to_png_stream(Canvas(image).surface(), append, &file))
        fail("cannot make the PNG file");
    return file;
}

std::string encodeJpeg(const engine::Image& image) {
    const auto append = [](void* file, void* bytes, int length) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), length);
    };
    std::string file;
    if (!stbi_write_jpg_to_func(append, &file, image.width, image.height, engine::Image::kBytesPerPixel,
                                image.pixels.data(), kJpegQuality)) {
        fail("cannot make the JPEG file");
    }
    return file;
}

}  // namespace bake
