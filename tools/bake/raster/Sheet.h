#pragma once

#include <map>

#include "bake/raster/Pixels.h"

namespace bake {

/// No texture is wider or higher than this, in pixels.
constexpr int kLargestSheetSide = 4096;

/// Pictures packed into one texture, upright and with their edges repeated so that neighbours never bleed.
/// Pictures with the same pixels share them.
class Sheet {
public:
    void add(const std::string& name, const engine::Image& image, bool trim);

    /// Finds the smallest arrangement it can. Call it after the last add. Throws when they don't fit.
    void pack();

    engine::Image texture() const;
    std::string propertyList(const std::string& textureName) const;

private:
    /// Pixels, and where in the texture they lie.
    struct Tile {
        engine::Image image;
        int x = 0;
        int y = 0;
    };

    struct Frame {
        std::size_t tile;
        int left;
        int top;
        int sourceWidth;
        int sourceHeight;
    };

    std::vector<Tile> tiles_;
    std::map<std::string, Frame> frames_;
    int width_ = 1;
    int height_ = 1;
};

}  // namespace bake
