#pragma once

#include <string_view>

#include "foundation/Prelude.h"

namespace lagoon {

/// A picture drawn in grey, for what is locked or disabled. Colour and opacity have no effect on it.
class GrayImage : public Sprite {
public:
    explicit GrayImage(Ref<const SpriteFrame> frame);
    /// None when the picture is missing.
    static Ref<GrayImage> create(std::string_view picture);
    /// `rect` is in points, y down from the texture's top left.
    static Ref<GrayImage> create(Ref<Texture> texture, const Rect& rect);
};

}  // namespace lagoon
