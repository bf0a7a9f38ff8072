#pragma once

#include <vector>

#include "engine/render/Blend.h"
#include "engine/ui/TextNode.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

/// UTF-8 text in the game's font: white, anchored at its centre, and sharp at any size of the window. Every
/// font name stands for the same font, in bold when it holds "Bold"; Chinese works in all of them.
class Label : public TextNode {
public:
    /// A width in `dimensions` wraps the text (Chinese too, without spaces); a width or height of 0 is taken
    /// from the text. Text higher than its box is set smaller until it fits.
    Label(std::string_view text, std::string_view fontName, float fontSize, Size dimensions = {},
          TextAlignment alignment = TextAlignment::Center);

    static Ref<Label> create(std::string_view text, std::string_view fontName, float fontSize,
                             Size dimensions = {}, TextAlignment alignment = TextAlignment::Center);
    static Ref<Label> create(std::string_view text, std::string_view fontName, float fontSize, Color color,
                             Size dimensions = {}, TextAlignment alignment = TextAlignment::Center);

    float fontSize() const { return fontSize_; }
    void setFontSize(float points);
    void setDimensions(Size dimensions);
    void setAlignment(TextAlignment alignment);
    /// In a box higher than the text; Top at first.
    void setVerticalAlignment(VerticalAlignment alignment);
    Blend blend() const { return blend_; }
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void layOut() override;
    void draw(Renderer& renderer) override;

private:
    struct PlacedCharacter {
        char32_t character;
        Vec2 pen;  // on the baseline
    };

    std::vector<PlacedCharacter> characters_;
    float fontSize_;
    float fittedSize_ = 0;
    Size dimensions_;
    TextAlignment alignment_;
    VerticalAlignment verticalAlignment_ = VerticalAlignment::Top;
    Blend blend_;
    bool bold_;
};

}  // namespace engine
