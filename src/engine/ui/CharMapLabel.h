#pragma once

#include "engine/render/SpriteFrames.h"
#include "engine/ui/TextNode.h"

namespace engine {

/// Text set from a strip of equal cells in one row, anchored at (0, 0). A character shows the cell
/// `character - firstCharacter`; one outside the strip is a blank.
class CharMapLabel : public TextNode {
public:
    /// With Pixels the cell is measured in pixels of the strip, and each is drawn a point large: such a label
    /// is to be scaled by 1 / content scale.
    enum class Unit { Points, Pixels };

    CharMapLabel(std::string_view text, std::string_view strip, Size cell, char firstCharacter,
                 Unit unit = Unit::Points);
    static Ref<CharMapLabel> create(std::string_view text, std::string_view strip, Size cell,
                                    char firstCharacter, Unit unit = Unit::Points);

protected:
    void layOut() override;
    void draw(Renderer& renderer) override;

private:
    Ref<const SpriteFrame> strip_;
    Size cell_;
    Size sourceCell_;  // in points of the strip
    char firstCharacter_;
};

}  // namespace engine
