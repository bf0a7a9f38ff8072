#pragma once

#include <algorithm>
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

    /// A clear picture.
    static Image blank(int width, int height) {
        return {width, height, std::vector<std::uint8_t>(std::size_t{kBytesPerPixel} * width * height)};
    }

    std::uint8_t* pixel(int x, int y) { return pixels.data() + offsetOf(x, y); }
    const std::uint8_t* pixel(int x, int y) const { return pixels.data() + offsetOf(x, y); }
    std::size_t offsetOf(int x, int y) const {
        return (static_cast<std::size_t>(y) * width + x) * kBytesPerPixel;
    }

    /// Turns the picture upside down.
    void flip() {
        for (int y = 0; y < height / 2; ++y)
            std::swap_ranges(pixel(0, y), pixel(width, y), pixel(0, height - 1 - y));
    }
};

}  // namespace engine
