#pragma once

#include <string>
#include <string_view>

#include "foundation/helper/GameHelper.h"

/// The small pieces from which the economy's panels are put together.
namespace lagoon::panel {

/// A point of the design canvas, y down.
inline Vec2 canvas(float x, float y) { return GameHelper::myPos(x, y); }
/// A point so many pixels from the centre of the screen, y up.
inline Vec2 fromCenter(float x, float y) {
    return GameHelper::caculatePosition2(GameHelper::getCenter(), {x, y});
}
/// How far the pages of a paged panel lie apart.
inline float pageWidth() { return GameHelper::visibleSize().width; }

inline std::string text(std::string_view key) { return GameHelper::getStringByKey(key); }

/// For sizes and places that have to differ because Chinese is so much shorter.
template <class T>
T byLanguage(T chinese, T other) {
    return GameHelper::isChinese() ? chinese : other;
}

struct TextStyle {
    float size = 11;
    Color color = color::kWhite;
    bool bold = false;
    Vec2 anchor = anchor::kCenter;  ///< Text anchored at its left is also aligned there.
    float width = 0;                ///< Wraps the text.
};

Ref<Label> addText(Node& parent, std::string_view text, const TextStyle& style, Vec2 position, int depth = 0);
Ref<Sprite> addPicture(Node& parent, std::string_view picture, Vec2 position, float scale = 1, int depth = 0);
Ref<NineSlice> addBoard(Node& parent, std::string_view picture, float insets, Size size, Vec2 position,
                        int depth = 0);

/// The button of "<stem>.png" and "<stem>_cli.png".
Ref<MenuItem> button(std::string_view stem, MenuItem::Handler handler);
/// The same, stretched to a width.
Ref<MenuItem> wideButton(std::string_view stem, float width, MenuItem::Handler handler);
/// Puts a caption in the middle of a button, smaller if it has to be, and answers the button.
Ref<MenuItem> captioned(Ref<MenuItem> button, std::string_view caption, const TextStyle& style);
/// Lets a button of pictures be hit in an area `factor` times their size.
Ref<MenuItem> roomyButton(Ref<Node> normal, Ref<Node> pressed, Ref<Node> disabled, float factor,
                          MenuItem::Handler handler);
/// A button that shows nothing.
Ref<MenuItem> hotspot(Size size, MenuItem::Handler handler);
/// Black, and white while it is pressed or disabled: the open tab is the disabled one.
Ref<MenuItem> itemWithTitleName(std::string_view title, float fontSize, MenuItem::Handler handler);

/// The usual close button, which the back key presses too.
Ref<MenuItem> addCloseButton(Node& parent, Vec2 position, MenuItem::Handler close, int depth = 0);
/// The arrow at the screen's edge that turns `step` (-1 or 1) pages.
Ref<MenuItem> addPageArrow(Node& parent, int step, float canvasY, MenuItem::Handler turn, int depth = 0);
/// The three-piece plate behind a panel's title; `stretch` widens its middle.
void addTitleBar(Node& parent, Vec2 center, float stretch = 1, int depth = 0);

}  // namespace lagoon::panel
