#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

/// The game's two weights of type, each with a fallback for Chinese. Glyphs are drawn once into shared
/// textures, so that all the text on a screen can be one draw call.
struct Fonts {
    /// In multiples of the font size.
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kBaselineBelowTop = 0.95f;

    struct Glyph {
        /// None for a blank.
        Ref<Texture> texture;
        Rect pixels;
        /// From the pen to the glyph's lower-left corner, in pixels.
        Vec2 bearing;
    };

    /// How far a character moves the pen, in multiples of the font size: the same at every pixel size, so
    /// that a layout does not change with the window.
    static float advance(char32_t character, bool bold);
    /// The reference lasts until the next call.
    static const Glyph& glyph(char32_t character, bool bold, int pixelSize);
};

}  // namespace engine
