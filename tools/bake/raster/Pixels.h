#pragma once

#include <string>

#include "engine/core/Image.h"

namespace bake {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

engine::Image clearImage(int width, int height);

/// Where the four bytes of a pixel start in `image.pixels`.
inline std::size_t offsetOf(const engine::Image& image, int x, int y) {
    return (static_cast<std::size_t>(y) * image.width + x) * engine::Image::kBytesPerPixel;
}

/// The part of the image that is not clear, with one clear pixel round it for smooth sampling to fade into.
/// One pixel, when all is clear.
PixelRect visibleRect(const engine::Image& image);

engine::Image cropped(const engine::Image& image, const PixelRect& rect);

std::string encodePng(const engine::Image& image);

/// What is clear comes out black.
std::string encodeJpeg(const engine::Image& image);

}  // namespace bake
