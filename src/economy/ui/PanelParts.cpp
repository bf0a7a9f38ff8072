/*
 * Builds the labels, pictures, boards and buttons that the panels share. Most functions named
 * add... attach the part to the parent and return it, so that the caller can still turn, stretch
 * or anchor it. The other public ones return a menu item that has no parent yet, for the caller to
 * place. Buttons named by a stem take their normal and pressed pictures from the two file names
 * derived from it.
 */
#include "economy/ui/PanelParts.h"

#include "foundation/device/AndroidReturnController.h"
#include "foundation/widgets/HXFitSprite.h"

namespace lagoon::panel {
namespace {

std::string normalPicture(std::string_view stem) { return std::string(stem) + ".png"; }
// "mall_buy" gives "mall_buy_cli.png".
std::string pressedPicture(std::string_view stem) { return std::string(stem) + "_cli.png"; }

}  // namespace

Ref<Label> addText(Node& parent, std::string_view text, const TextStyle& style, Vec2 position, int depth) {
    // Only an anchor x of exactly 0 aligns the lines to the left; text anchored at its right is
    // centred within its width.
    auto label =
        Label::create(text, style.bold ? "Helvetica-Bold" : "Arial", style.size, style.color,
                      {style.width, 0}, style.anchor.x == 0 ? TextAlignment::Left : TextAlignment::Center);
    label->setAnchor(style.anchor);
    return parent.addChild(label, position, depth);
}

Ref<Sprite> addPicture(Node& parent, std::string_view picture, Vec2 position, float scale, int depth) {
    auto sprite = Sprite::create(picture);
    sprite->setScale(scale);
    return parent.addChild(sprite, position, depth);
}

Ref<NineSlice> addBoard(Node& parent, std::string_view picture, float insets, Size size, Vec2 position,
                        int depth) {
    return parent.addChild(NineSlice::create(picture, Insets::all(insets), size), position, depth);
}

Ref<MenuItem> button(std::string_view stem, MenuItem::Handler handler) {
    return MenuItem::create(normalPicture(stem), pressedPicture(stem), std::move(handler));
}

Ref<MenuItem> wideButton(std::string_view stem, float width, MenuItem::Handler handler) {
    // Both faces are stretched in the same way, so the button keeps its width while it is pressed.
    const auto stretched = [width](const std::string& picture) {
        constexpr float kEnds = 16;
        return HXFitSprite::createScaleSprite(HXFitSprite::Mode::Sideways, picture, {kEnds, kEnds, 0, 0},
                                              {width, 0});
    };
    return MenuItem::createWithNodes(stretched(normalPicture(stem)), stretched(pressedPicture(stem)), nullptr,
                                     std::move(handler));
}

Ref<MenuItem> captioned(Ref<MenuItem> button, std::string_view caption, const TextStyle& style) {
    constexpr float kMargins = 10;
    // The caption belongs to the item and not to one of its faces, so one label serves every
    // state. A button 60 wide leaves it 50.
    addText(*button, caption, style, button->center(), 1)->shrinkToFit(button->width() - kMargins);
    return button;
}

Ref<MenuItem> roomyButton(Ref<Node> normal, Ref<Node> pressed, Ref<Node> disabled, float factor,
                          MenuItem::Handler handler) {
    return GameHelper::menuItemWithSprite(std::move(normal), std::move(pressed), std::move(disabled),
                                          std::move(handler), factor, factor, false);
}

// The sprite has a size and no picture: it only gives the item an area to be hit.
Ref<MenuItem> hotspot(Size size, MenuItem::Handler handler) {
    return MenuItem::createWithNodes(Sprite::create(size), nullptr, nullptr, std::move(handler));
}

Ref<MenuItem> itemWithTitleName(std::string_view title, float fontSize, MenuItem::Handler handler) {
    // The title is drawn once for each face, in that face's colour, on an empty image of fixed
    // size. The area to hit is therefore the same for every title.
    const auto face = [&](Color color) {
        auto image = Sprite::create(Size{56, 24});
        addText(*image, title, {.size = fontSize, .color = color, .bold = true}, image->center());
        return image;
    };
    return MenuItem::createWithNodes(face(color::kBlack), face(color::kWhite), face(color::kWhite),
                                     std::move(handler));
}

Ref<MenuItem> addCloseButton(Node& parent, Vec2 position, MenuItem::Handler close, int depth) {
    // `close` is copied here and not moved, because the back key's entry below needs it too.
    auto item = roomyButton(Sprite::create("top_close.png"), Sprite::create("top_close_cli.png"), nullptr,
                            1.5f, close);
    AndroidReturnController::sharedController().push(&parent, item.get(), close);
    return addButton(parent, item, position, depth);
}

Ref<MenuItem> addPageArrow(Node& parent, int step, float canvasY, MenuItem::Handler turn, int depth) {
    const auto face = [step](std::string_view picture) {
        auto sprite = Sprite::create(picture);
        // The pictures point right, so the arrow for turning back is mirrored.
        sprite->setFlipX(step < 0);
        return sprite;
    };
    auto item = MenuItem::createWithNodes(face("ranking_top_r.png"), face("ranking_top_r_cli.png"), nullptr,
                                          std::move(turn));
    // Both places are 24 units from their edge of a canvas 960 wide.
    return addButton(parent, item, canvas(step < 0 ? 24 : 936, canvasY), depth);
}

void addTitleBar(Node& parent, Vec2 center, float stretch, int depth) {
    constexpr float kOverlap = 2;
    const auto middle = addPicture(parent, "title_m.png", center, 1, depth);
    middle->setScaleX(stretch);
    // The distance from the centre to where an end piece begins. A middle 100 wide, stretched by
    // 2, gives 100 * 2 / 2 - 2 = 98, so each end covers the middle by 2 and no gap shows. The ends
    // are anchored at their inner edges, so their own widths don't matter.
    const Vec2 toEnd{middle->width() * stretch / 2 - kOverlap, 0};
    addPicture(parent, "title_l.png", center - toEnd, 1, depth)->setAnchor(anchor::kRight);
    addPicture(parent, "title_r.png", center + toEnd, 1, depth)->setAnchor(anchor::kLeft);
}

}  // namespace lagoon::panel
