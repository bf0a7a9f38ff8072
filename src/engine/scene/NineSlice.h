#pragma once

#include <string_view>

#include "engine/render/SpriteFrames.h"
#include "engine/scene/Node.h"

namespace engine {

/// The widths of a picture's four borders, in points.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets all(float width) { return {width, width, width, width}; }
};

/// A picture stretched to its content size with its corners kept as they are. It is anchored at its centre
/// and fades as one; its pieces are not among its children. Below the size of its borders, those shrink.
class NineSlice : public Node {
public:
    /// At the picture's own size, cut in thirds.
    explicit NineSlice(std::string_view picture);

    static Ref<NineSlice> create(std::string_view picture, Insets insets, Size size);
    /// `center` is the part that stretches: points, y down from the picture's top left. One of size zero
    /// cuts the picture in thirds.
    static Ref<NineSlice> createWithCenter(std::string_view picture, const Rect& center, Size size);

    Insets insets() const { return insets_; }
    void setInsets(Insets insets) { insets_ = insets; }
    void setCenter(const Rect& center);
    Size pictureSize() const { return frame_ ? frame_->size : Size{}; }
    std::string_view pictureName() const;

protected:
    void draw(Renderer& renderer) override;

private:
    Ref<const SpriteFrame> frame_;
    Insets insets_;
};

}  // namespace engine
