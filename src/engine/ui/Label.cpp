/*
 * Sets text in lines and draws its glyphs. `layOut` runs at construction and after each setter
 * that affects the layout: it finds a size that fits, has `breakLines` cut the text and stores a
 * pen position for each visible character. `draw` reads those positions and picks the glyphs'
 * pixel size for the present scale and density, so a change of either needs no new layout.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/render/Fonts.h"
#include "engine/render/Renderer.h"
#include "engine/ui/LineBreaks.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShrink = 0.5f;
// A label shown larger than this is set from glyphs of twice the size.
constexpr float kMagnified = 1.3f;
constexpr float kLargestPixelSize = 256;

// How much of the spare room goes before the text; both kinds of alignment run start, middle, end.
float shareBefore(auto alignment) { return static_cast<float>(alignment) / 2; }

}  // namespace

Label::Label(std::string_view text, std::string_view fontName, float fontSize, Size dimensions,
             TextAlignment alignment)
    : TextNode(text),
      fontSize_(fontSize),
      dimensions_(dimensions),
      alignment_(alignment),
      bold_(fontName.find("Bold") != std::string_view::npos) {
    setAnchor(anchor::kCenter);
    // The base constructor cannot reach this override, so the first layout is made here.
    Label::layOut();
}

Ref<Label> Label::create(std::string_view text, std::string_view fontName, float fontSize, Size dimensions,
                         TextAlignment alignment) {
    return make<Label>(text, fontName, fontSize, dimensions, alignment);
}

Ref<Label> Label::create(std::string_view text, std::string_view fontName, float fontSize, Color color,
                         Size dimensions, TextAlignment alignment) {
    Ref<Label> label = create(text, fontName, fontSize, dimensions, alignment);
    label->setColor(color);
    return label;
}

void Label::setFontSize(float points) {
    fontSize_ = points;
    layOut();
}

void Label::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    layOut();
}

void Label::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    layOut();
}

void Label::setVerticalAlignment(VerticalAlignment alignment) {
    verticalAlignment_ = alignment;
    layOut();
}

void Label::layOut() {
    const std::u32string characters = utf8::decode(text());
    std::vector<TextLine> lines;
    float textHeight = 0;
    // Lines are broken anew at each size, because smaller text gets more characters into a line.
    for (fittedSize_ = fontSize_;; fittedSize_ *= kShrinkStep) {
        // Line widths are in multiples of the font size: a box 200 wide at 20 points holds 10.
        // Without a width only line feeds cut.
        lines =
            breakLines(characters, bold_, dimensions_.width > 0 ? dimensions_.width / fittedSize_ : INFINITY);
        textHeight = static_cast<float>(lines.size()) * Fonts::kLineHeight * fittedSize_;
        // Leaves out the extra spacing of one line, so a single line of 20 points counts as 20
        // high and fits a box of that height.
        const float inkHeight = textHeight - (Fonts::kLineHeight - 1) * fittedSize_;
        const bool fits = dimensions_.height <= 0 || inkHeight <= dimensions_.height;
        if (fits || fittedSize_ <= fontSize_ * kSmallestShrink) break;
    }

    // `max` needs at least one line, which `breakLines` gives even for an empty text.
    const float textWidth = std::ranges::max(lines, {}, &TextLine::width).width * fittedSize_;
    // Comes before the placing below, which reads `width()` and `height()`.
    setContentSize({dimensions_.width > 0 ? dimensions_.width : textWidth,
                    dimensions_.height > 0 ? dimensions_.height : textHeight});

    const float spare = height() - textHeight;
    // Text still too high sticks out equally above and below, whatever the alignment. With 30 to
    // spare, Top leaves 0 above, Center 15 and Bottom 30.
    const float above = spare * (spare < 0 ? 0.5f : shareBefore(verticalAlignment_));
    Vec2 pen{0, height() - above - Fonts::kBaselineBelowTop * fittedSize_};
    characters_.clear();
    for (const TextLine& line : lines) {
        pen.x = (width() - line.width * fittedSize_) * shareBefore(alignment_);
        for (const char32_t character : line.characters) {
            // Blanks and control characters only move the pen.
            if (character > U' ') characters_.push_back({character, pen});
            pen.x += Fonts::advance(character, bold_) * fittedSize_;
        }
        pen.y -= Fonts::kLineHeight * fittedSize_;
    }
}

void Label::draw(Renderer& renderer) {
    if (characters_.empty() || opacity() == 0) return;
    const Transform& world = renderer.transform;
    const float magnification = world.yAxis.length() > kMagnified ? 2 : 1;
    // At least 1, as the next line divides by it.
    const float pixelSize = std::clamp(std::round(fittedSize_ * renderer.pixelDensity() * magnification),
                                       1.0f, kLargestPixelSize);
    // Brings glyph pixels back to points: 20 points set at 40 pixels give 0.5. Doubled glyphs give
    // 0.25, so they are finer but not larger.
    const float pointsPerPixel = fittedSize_ / pixelSize;
    const bool upright = world.yAxis == Vec2{0, 1};
    const Paint paint{Tint::of(color(), opacity()), blend_};

    for (const auto& [character, pen] : characters_) {
        const Fonts::Glyph& glyph = Fonts::glyph(character, bold_, static_cast<int>(pixelSize));
        if (!glyph.texture) continue;
        Vec2 corner = pen + glyph.bearing * pointsPerPixel;
        if (upright) {
            // A baseline between two rows of pixels would blur every horizontal stroke.
            const Vec2 onScreen = world.apply(pen);
            // The shift is found on screen but added in the label's own space, which works because
            // the y axis is neither scaled nor turned.
            corner.y += renderer.snapToPixel(onScreen).y - onScreen.y;
        }
        renderer.drawTexture(glyph.texture, glyph.pixels, {corner, glyph.pixels.size * pointsPerPixel},
                             paint);
    }
}

}  // namespace engine
