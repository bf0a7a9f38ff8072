/*
 * Fills an area from one picture by cutting it into pieces. The constructor settles the size,
 * makeFitSprite crosses the row spans and column spans that tile returns, and draw sends the
 * resulting pairs of rectangles to the renderer. The pieces are worked out once, at construction,
 * so a later change of size does not lay them out again. createScaleSprite stands apart and sets
 * up a NineSlice.
 */
#include "foundation/widgets/HXFitSprite.h"

#include "engine/render/Renderer.h"

namespace lagoon {
namespace {

/// A stretch of the source and where it goes, along one axis.
struct Span {
    float source;
    float target;
    // Shared by source and target, so a piece keeps its scale along this axis.
    float length;
};

/// The first end, the middle as often as it fits (the last time in part), and the last end.
std::vector<Span> tile(float sourceLength, float first, float last, float length) {
    // For a source of 30 with ends of 10 and a length of 45, the middle is 10 long and is laid at
    // 10, 20 and 30, the last time cut to 5.
    std::vector<Span> spans{{0, 0, first}, {sourceLength - last, length - last, last}};
    const float middle = sourceLength - first - last;
    // A middle shorter than one point is left out: at zero or below, the loop would never reach
    // its end.
    for (float at = first; middle >= 1 && at < length - last; at += middle) {
        spans.push_back({first, at, std::min(middle, length - last - at)});
    }
    // An end of zero length leaves no piece to draw.
    std::erase_if(spans, [](const Span& span) { return span.length <= 0; });
    return spans;
}

Size sizeOf(std::string_view picture) {
    const Ref<const SpriteFrame> frame = SpriteFrames::find(picture);
    return frame ? frame->size : Size{};
}

}  // namespace

Ref<NineSlice> HXFitSprite::createScaleSprite(Mode mode, std::string_view picture, const Rect& insets,
                                              Size size, bool keepFrameWidth) {
    auto slice = make<NineSlice>(picture);
    const Size own = slice->pictureSize();
    if (mode == Mode::BothWays) {
        slice->setCenter(insets);
    } else if (mode == Mode::Sideways) {
        slice->setInsets({.left = insets.origin.x, .right = insets.origin.y});
        size.height = own.height;
    } else {
        slice->setInsets({.top = insets.origin.x, .bottom = insets.origin.y});
        size.width = own.width;
    }
    // This holds in every mode, but changes nothing in Upwards, where the width is already the
    // picture's own.
    if (keepFrameWidth) size.width = std::max(size.width, own.width);
    logDebug("%f,%f,%f,%f,%f,%f", insets.origin.x, insets.origin.y, insets.size.width, insets.size.height,
             size.width, size.height);
    slice->setContentSize(size);
    return slice;
}

HXFitSprite::HXFitSprite(std::string_view picture, HXEdgeInsets insets, Size size) : Sprite(picture) {
    // Read before the resize below, because the tiling needs the picture's own size and
    // setContentSize replaces it.
    const Size pictureSize = contentSize();
    // Leaves room for both ends, so that they do not overlap: ends of 10 and 15 with a width of 20
    // give 25.
    setContentSize({std::max(size.width, insets.left + insets.right),
                    std::max(size.height, insets.top + insets.bottom)});
    makeFitSprite(pictureSize, insets);
}

Ref<HXFitSprite> HXFitSprite::create(std::string_view picture, HXEdgeInsets insets, Size size) {
    return make<HXFitSprite>(picture, insets, size);
}

Ref<HXFitSprite> HXFitSprite::create(std::string_view picture, HorizontalInsets insets, float width,
                                     bool keepFileWidth) {
    const Size own = sizeOf(picture);
    // Top and bottom stay 0, so the whole height counts as the middle, and at the picture's own
    // height it fits exactly once.
    const HXEdgeInsets ends{.left = static_cast<float>(insets.left),
                            .right = static_cast<float>(insets.right)};
    return create(picture, ends, {keepFileWidth ? std::max(width, own.width) : width, own.height});
}

Ref<HXFitSprite> HXFitSprite::create(std::string_view picture, VerticalInsets insets, float height,
                                     bool keepFileHeight) {
    const Size own = sizeOf(picture);
    const HXEdgeInsets ends{.top = static_cast<float>(insets.top),
                            .bottom = static_cast<float>(insets.bottom)};
    return create(picture, ends, {own.width, keepFileHeight ? std::max(height, own.height) : height});
}

void HXFitSprite::makeFitSprite(Size pictureSize, HXEdgeInsets insets) {
    // Targets are measured from the bottom, so each row is turned over: in a height of 50, a row
    // of length 5 that starts 10 from the top lands at 35.
    for (const Span& row : tile(pictureSize.height, insets.top, insets.bottom, height())) {
        for (const Span& column : tile(pictureSize.width, insets.left, insets.right, width())) {
            // Rows count down from the top, as the source's do.
            pieces_.push_back(
                {.source = {column.source, row.source, column.length, row.length},
                 .target = {column.target, height() - row.target - row.length, column.length, row.length}});
        }
    }
}

void HXFitSprite::draw(Renderer& renderer) {
    if (!frame()) return;
    // Colour, opacity and blending are read at each draw, so changing them needs no new pieces.
    const Paint paint{.tint = Tint::of(color(), opacity()), .blend = blend()};
    for (const Piece& piece : pieces_) renderer.drawPicture(*frame(), piece.source, piece.target, paint);
}

}  // namespace lagoon
