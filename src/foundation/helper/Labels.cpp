// GameHelper: digit labels, outlined labels and the icons of amounts.

#include <climits>

#include "foundation/helper/GameHelper.h"
#include "foundation/widgets/OutlinedLabel.h"

namespace lagoon {
namespace {

/// The picture for amounts up to `largest`. Only coins carry their amount.
struct AmountBand {
    // Inclusive upper bound. Within a table these must ascend and the last must be INT_MAX, so
    // that the search in `getCoinIcon` finds a band for every int.
    int largest;
    std::string_view picture;
    Vec2 ribbonOffset;  // from the top left
    Vec2 labelPlace;    // fractions of the picture
};
using AmountBands = std::array<AmountBand, 4>;

constexpr AmountBands kCoinBands{{
    {200, "200coi_bg.png", {6, 22}, {0.59302324f, 0.627907f}},
    {1000, "1000coi_bg.png", {9, 24}, {0.3372093f, 0.6104651f}},
    {10000, "10000coi_bg.png", {-1, 13}, {0.5116279f, 0.73255813f}},
    {INT_MAX, "50000coi_bg.png", {38, 3}, {0.72f, 0.5290698f}},
}};

// The omitted offsets and places are zero, so a ribbon's top-left corner sits on the icon's. Keep
// four bands here as in the coin table: `getCoinIcon` picks between the two by reference, which
// needs one common type.
constexpr AmountBands kDiamondBands{{
    {49, "adward_1diabg.png"},
    {70, "adward_diabg.png"},
    {100, "adward_10diabg.png"},
    {INT_MAX, "adward_100diabg.png"},
}};

Ref<Sprite> bonusRibbon(int bonus) {
    auto ribbon = Sprite::create("price_free_bg.png");
    // The caller's position is thus the ribbon's top-left corner, which is what `ribbonOffset`
    // measures.
    ribbon->setAnchor(anchor::kTopLeft);
    ribbon->setScale(0.75f);
    const std::string text = GameHelper::getStringByKey("add") + StringFromIntValue(bonus);
    ribbon->addChild(Label::create(text, "宋体", 14, Color{255, 251, 194}), ribbon->center() + Vec2{0, 10})
        ->shrinkToFit(ribbon->width());
    return ribbon;
}

}  // namespace

Ref<CharMapLabel> GameHelper::createAtlasLabel(std::string_view text, std::string_view strip, int glyphWidth,
                                               int glyphHeight, char firstCharacter) {
    auto label = CharMapLabel::create(text, strip, {glyphWidth, glyphHeight}, firstCharacter,
                                      CharMapLabel::Unit::Pixels);
    // Glyphs are measured in pixels, so a content scale of 2 gives a factor of 0.5.
    label->setScale(1 / Director::shared().contentScale());
    return label;
}

Ref<CharMapLabel> GameHelper::createAtlasLabel(std::string_view text, std::string_view strip, int glyphWidth,
                                               int glyphHeight, char firstCharacter, float height) {
    auto label = createAtlasLabel(text, strip, glyphWidth, glyphHeight, firstCharacter);
    // This replaces the content-scale factor set by the other overload and does not multiply it: a
    // height of 24 with 32-pixel glyphs gives 0.75. `glyphHeight` must not be 0.
    label->setScale(height / static_cast<float>(glyphHeight));
    return label;
}

Ref<Label> GameHelper::createLabel(std::string_view text, std::string_view font, float size, Color color,
                                   Color outline, int sides) {
    std::vector<Vec2> offsets;
    // The order of the offsets is the order of the bits, lowest first, with y up. A `sides` of 5
    // (binary 0101) keeps right and left; 0 leaves the list empty, and bits above the fourth are
    // ignored.
    for (const Vec2 side : {Vec2{1, 0}, Vec2{0, -1}, Vec2{-1, 0}, Vec2{0, 1}}) {
        if (sides & 1) offsets.push_back(side);
        sides >>= 1;
    }
    auto label = make<OutlinedLabel>(text, font, size);
    label->setColor(color);
    label->setOutline(outline, std::move(offsets));
    return label;
}

Ref<Label> GameHelper::createLabel(std::string_view text, std::string_view font, float size, Size dimensions,
                                   TextAlignment alignment) {
    auto label = make<OutlinedLabel>(text, font, size, dimensions, alignment);
    label->setOutline(color::kBlack, {{0, 1}, {0, -1}, {1, 0}, {1, -1}});
    return label;
}

Ref<Sprite> GameHelper::getCoinIcon(int amount, bool free, int bonus, bool coins) {
    // The first band whose `largest` is not below the amount: 1000 coins take the second picture,
    // 1001 the third. Zero and negative amounts fall into the first.
    const AmountBand& band =
        *std::ranges::lower_bound(coins ? kCoinBands : kDiamondBands, amount, {}, &AmountBand::largest);
    auto icon = Sprite::create(band.picture);
    // Stays unset for diamonds, which is why the overlap test below asks for `coins` first.
    Rect amountArea;
    if (coins) {
        const auto label = Label::create(StringFromIntValue(amount), "Arial", 12, Color{121, 57, 0});
        // The label and the ribbon are both children of the icon, so their bounding boxes share
        // its coordinates and can be compared.
        amountArea = icon->addChild(label, icon->at(band.labelPlace.x, band.labelPlace.y))->boundingBox();
    }
    if (free) {
        // The table counts y down from the top while nodes count it up, hence the subtraction from
        // the height.
        const auto ribbon =
            icon->addChild(bonusRibbon(bonus), {band.ribbonOffset.x, icon->height() - band.ribbonOffset.y});
        // Where it would hide the amount, it hangs from it.
        if (coins && ribbon->boundingBox().contains(amountArea.at(0, 0.5f)))
            ribbon->setPositionY(amountArea.minY());
    }
    return icon;
}

}  // namespace lagoon
