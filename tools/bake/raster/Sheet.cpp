/*
 * Packs pictures into one texture and describes where each lies. add stores the pixels as a tile,
 * which equal pictures share, and under the name a frame that points to the tile. pack then tries
 * a range of sheet widths and gives the tiles their places. texture and propertyList read those
 * places, so pack must come between the last add and either of them.
 */
#include "bake/raster/Sheet.h"

#include <algorithm>
#include <optional>

#include <stb_rect_pack.h>

#include "bake/core/Problems.h"
#include "bake/core/PropertyList.h"

namespace bake {
namespace {

constexpr int kPadding = 2;
constexpr int kWidthStep = 128;

// One way of placing the tiles, with the size it really uses. At equal area, 256 by 256 costs
// 65536 + 4096 and 512 by 128 costs 65536 + 8192, so the first wins.
struct Arrangement {
    std::vector<stbrp_rect> rects;
    int width = 1;
    int height = 1;

    // A little is added for length, so that of two equal areas the squarer wins.
    long cost() const { return 1L * width * height + 16L * std::max(width, height); }
};

std::optional<Arrangement> arrange(std::vector<stbrp_rect> rects, int width) {
    stbrp_context packer{};
    // With as many nodes as the target is wide, stb_rect_pack need not round widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&packer, width, kLargestSheetSide, nodes.data(), width);
    // On success the rects are back in the order they came in, so pack can match them to the tiles
    // by index.
    if (!stbrp_pack_rects(&packer, rects.data(), static_cast<int>(rects.size()))) return std::nullopt;
    Arrangement arrangement{std::move(rects)};
    for (const stbrp_rect& rect : arrangement.rects) {
        arrangement.width = std::max(arrangement.width, rect.x + rect.w);
        arrangement.height = std::max(arrangement.height, rect.y + rect.h);
    }
    return arrangement;
}

void pasteWithEdges(const engine::Image& image, engine::Image& texture, int left, int top) {
    for (int y = -kPadding; y < image.height + kPadding; ++y) {
        for (int x = -kPadding; x < image.width + kPadding; ++x) {
            // Clamping makes the padding repeat the nearest edge pixel: x of -2 and -1 both read
            // column 0. pack left kPadding free on each side for this.
            const auto nearest =
                offsetOf(image, std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
            std::copy_n(&image.pixels[nearest], engine::Image::kBytesPerPixel,
                        &texture.pixels[offsetOf(texture, left + x, top + y)]);
        }
    }
}

}  // namespace

void Sheet::add(const std::string& name, const engine::Image& image, bool trim) {
    const PixelRect kept = trim ? visibleRect(image) : PixelRect{0, 0, image.width, image.height};
    engine::Image pixels = cropped(image, kept);
    // Equal width and equal bytes imply equal height.
    const auto twin = std::ranges::find_if(tiles_, [&](const Tile& tile) {
        return tile.image.width == pixels.width && tile.image.pixels == pixels.pixels;
    });
    // Without a twin this index is the number of tiles, the very place that push_back fills below.
    frames_[name] = {static_cast<std::size_t>(twin - tiles_.begin()), kept.x, kept.y, image.width,
                     image.height};
    if (twin == tiles_.end()) tiles_.push_back({std::move(pixels)});
}

void Sheet::pack() {
    if (tiles_.empty()) return;
    std::vector<stbrp_rect> rects;
    for (const Tile& tile : tiles_) {
        rects.push_back({.w = tile.image.width + 2 * kPadding, .h = tile.image.height + 2 * kPadding});
    }
    std::optional<Arrangement> best;
    for (int width = kWidthStep; width <= kLargestSheetSide; width += kWidthStep) {
        std::optional<Arrangement> trial = arrange(rects, width);
        if (trial && (!best || trial->cost() < best->cost())) best = std::move(trial);
    }
    if (!best) fail("the sheet's pictures don't fit into {0}x{0} pixels", kLargestSheetSide);

    width_ = best->width;
    height_ = best->height;
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        tiles_[i].x = best->rects[i].x + kPadding;
        tiles_[i].y = best->rects[i].y + kPadding;
    }
}

engine::Image Sheet::texture() const {
    engine::Image texture = clearImage(width_, height_);
    for (const Tile& tile : tiles_) pasteWithEdges(tile.image, texture, tile.x, tile.y);
    return texture;
}

std::string Sheet::propertyList(const std::string& textureName) const {
    PropertyList list;
    list.root().addText("texture", textureName);
    PropertyList::Dictionary frames = list.root().addDictionary("frames");
    // The map is sorted by name, so the order of the adds does not show in the list.
    for (const auto& [name, frame] : frames_) {
        const Tile& tile = tiles_[frame.tile];
        PropertyList::Dictionary entry = frames.addDictionary(name);
        entry.addInteger("x", tile.x);
        entry.addInteger("y", tile.y);
        entry.addInteger("width", tile.image.width);
        entry.addInteger("height", tile.image.height);
        entry.addInteger("left", frame.left);
        entry.addInteger("top", frame.top);
        entry.addInteger("sourceWidth", frame.sourceWidth);
        entry.addInteger("sourceHeight", frame.sourceHeight);
    }
    return list.text();
}

}  // namespace bake
