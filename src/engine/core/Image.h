#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// A picture in memory: rows from the top down, four bytes a pixel (red, green, blue, alpha), with the
/// colours premultiplied by alpha.
struct Image {
    static constexpr int kBytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace engine
