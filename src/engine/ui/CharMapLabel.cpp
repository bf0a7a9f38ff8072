#include "engine/ui/CharMapLabel.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

CharMapLabel::CharMapLabel(std::string_view text, std::string_view strip, Size cell, char firstCharacter,
                           Unit unit)
    : TextNode(text),
      strip_(SpriteFrames::get(strip)),
      cell_(cell),
      sourceCell_(unit == Unit::Pixels ? cell / Director::shared().contentScale() : cell),
      firstCharacter_(firstCharacter) {
    // The strip is one row: a cell of another height shows a slice of each glyph, or of the air below it.
    if (strip_) {
        check(strip_->size.height == sourceCell_.height,
              formatText("%s is %g points high, not the %g of its cells", strip, strip_->size.height,
                         sourceCell_.height));
    }
    CharMapLabel::layOut();
}

Ref<CharMapLabel> CharMapLabel::create(std::string_view text, std::string_view strip, Size cell,
                                       char firstCharacter, Unit unit) {
    return make<CharMapLabel>(text, strip, cell, firstCharacter, unit);
}

void CharMapLabel::layOut() {
    setContentSize({cell_.width * static_cast<float>(text().size()), cell_.height});
}

// A cell outside the strip has nothing in common with it, and so draws nothing.
void CharMapLabel::draw(Renderer& renderer) {
    if (!strip_) return;
    const Paint paint{Tint::of(color(), opacity())};
    Vec2 pen;
    for (const char character : text()) {
        const Vec2 source = sourceCell_.at(static_cast<float>(character - firstCharacter_), 0);
        renderer.drawPicture(*strip_, {source, sourceCell_}, {pen, cell_}, paint);
        pen.x += cell_.width;
    }
}

}  // namespace engine
