#pragma once

#include <string_view>

#include "foundation/Prelude.h"

namespace lagoon {

// The ends of a picture that are kept whole, in points.
struct HXEdgeInsets {
    float top = 0, left = 0, bottom = 0, right = 0;
};
struct HorizontalInsets {
    int left = 0, right = 0;
};
struct VerticalInsets {
    int top = 0, bottom = 0;
};

/// A picture of any size from one source: its ends are kept and its middle is repeated, so that a pattern
/// is not distorted. `createScaleSprite` makes the kind whose middle is stretched instead.
class HXFitSprite : public Sprite {
public:
    /// What `createScaleSprite` takes its rectangle for.
    enum class Mode : int {
        BothWays = 0,  ///< The part that stretches. For equal borders there is NineSlice::create.
        Sideways = 1,  ///< x and y are the left and right ends; the height stays the picture's own.
        Upwards = 2,   ///< x and y are the top and bottom ends; the width stays the picture's own.
    };

    static Ref<NineSlice> createScaleSprite(Mode mode, std::string_view picture, const Rect& insets,
                                            Size size, bool keepFrameWidth = false);

    /// Never smaller than its ends together or, when asked, than the picture itself.
    HXFitSprite(std::string_view picture, HXEdgeInsets insets, Size size);
    static Ref<HXFitSprite> create(std::string_view picture, HXEdgeInsets insets, Size size);
    static Ref<HXFitSprite> create(std::string_view picture, HorizontalInsets insets, float width,
                                   bool keepFileWidth = false);
    static Ref<HXFitSprite> create(std::string_view picture, VerticalInsets insets, float height,
                                   bool keepFileHeight = false);

protected:
    void draw(Renderer& renderer) override;

private:
    struct Piece {
        Rect source;
        Rect target;
    };

    void makeFitSprite(Size pictureSize, HXEdgeInsets insets);

    std::vector<Piece> pieces_;
};

}  // namespace lagoon
