/*
 * Draws one picture as a grid of nine pieces, so that its borders keep their width while the
 * middle stretches. Only the insets are stored; draw works out the cuts anew from them, the
 * picture's size and the node's size, so a change of either needs no rebuilding. Without a frame
 * nothing is drawn.
 */
#include "engine/scene/NineSlice.h"

#include <algorithm>
#include <array>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// The four cuts along one axis, in the picture and in the node.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

// Two borders that are too wide for `length` shrink in proportion.
std::array<float, 4> cutsOf(float length, float first, float second) {
    const float borders = first + second;
    // Borders 10 and 10 in a length of 5 give the factor 0.25 and the cuts 0, 2.5, 2.5, 5. The
    // second test avoids dividing by zero borders.
    const float factor = borders > length && borders > 0 ? std::max(length, 0.0f) / borders : 1;
    return {0, first * factor, length - second * factor, length};
}

Cuts cut(float pictureLength, float nodeLength, float first, float second) {
    constexpr float kLeastMiddle = 0.5f;
    // Half a point is kept from the borders so that the picture's middle has some width: 20 points
    // with borders 15 and 15 are cut at 0, 9.75, 10.25 and 20.
    std::array source = cutsOf(pictureLength - kLeastMiddle, std::max(first, 0.0f), std::max(second, 0.0f));
    source[2] += kLeastMiddle;
    source[3] += kLeastMiddle;
    // The node's borders take the widths cut in the picture, so corners are unscaled until the
    // node is too small for both.
    return {source, cutsOf(nodeLength, source[1], source[3] - source[2])};
}

}  // namespace

NineSlice::NineSlice(std::string_view picture) : frame_(SpriteFrames::get(picture)) {
    setAnchor(anchor::kCenter);
    setContentSize(pictureSize());
    setCenter({});
}

Ref<NineSlice> NineSlice::create(std::string_view picture, Insets insets, Size size) {
    Ref<NineSlice> slice = createWithCenter(picture, {}, size);
    slice->setInsets(insets);
    return slice;
}

Ref<NineSlice> NineSlice::createWithCenter(std::string_view picture, const Rect& center, Size size) {
    Ref<NineSlice> slice = make<NineSlice>(picture);
    slice->setCenter(center);
    slice->setContentSize(size);
    return slice;
}

void NineSlice::setCenter(const Rect& center) {
    const Size whole = pictureSize();
    const Rect middle = center.size == Size{} ? Rect::around(whole.center(), whole / 3) : center;
    insets_ = {middle.minX(), middle.minY(), whole.width - middle.maxX(), whole.height - middle.maxY()};
}

std::string_view NineSlice::pictureName() const { return frame_ ? frame_->name : std::string_view(); }

void NineSlice::draw(Renderer& renderer) {
    if (!frame_) return;
    const Cuts across = cut(frame_->size.width, width(), insets_.left, insets_.right);
    const Cuts down = cut(frame_->size.height, height(), insets_.top, insets_.bottom);
    const Paint paint{Tint::of(color(), opacity())};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect source{across.source[column], down.source[row],
                              across.source[column + 1] - across.source[column],
                              down.source[row + 1] - down.source[row]};
            // Cuts count down from the top but the node's y runs up: at height 100, a top row of
            // 10 starts at y 90.
            const Rect target{across.target[column], height() - down.target[row + 1],
                              across.target[column + 1] - across.target[column],
                              down.target[row + 1] - down.target[row]};
            renderer.drawPicture(*frame_, source, target, paint);
        }
    }
}

}  // namespace engine
