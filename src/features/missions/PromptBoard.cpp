/*
 * Lays out nodes in a column on a stretched picture. It measures all lines first, because the
 * board's height must be known before the first can be placed from the top.
 */
#include "features/missions/PromptBoard.h"

namespace lagoon {

Ref<PromptBoard> PromptBoard::create(std::string_view picture, float width,
                                     std::initializer_list<Line> lines) {
    float height = 2 * kMargin;
    for (const Line& line : lines) height += line.gapAbove + line.node->height();

    auto board = make<PromptBoard>(picture);
    board->setInsets(Insets::all(kMargin));
    board->setContentSize({width, height});

    // Lines of 20 and 30 with gaps 0 and 10 make a height of 92: y goes 76, 56, 16 and ends on the
    // bottom margin.
    float y = height - kMargin;
    for (const Line& line : lines) {
        y -= line.gapAbove + line.node->height();
        line.node->setAnchor(anchor::kBottom);
        board->addChild(line.node, {width / 2, y});
    }
    return board;
}

Ref<MenuItem> PromptBoard::addCloseButton(MenuItem::Handler onClose) {
    const auto button = MenuItem::create("achievement_close.png", "achievement_close_cli.png",
                                         [onClose = std::move(onClose)](MenuItem& item) {
                                             // Disabled before the handler runs, so a second press
                                             // during a closing fade does nothing.
                                             item.setEnabled(false);
                                             onClose(item);
                                         });
    const float inset = button->width() * 0.3f;
    return addButton(*this, button, at(1, 1) - Vec2{inset, inset}, 1);
}

}  // namespace lagoon
