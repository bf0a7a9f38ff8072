/*
 * Builds a dimmed layer with a board whose height follows its texts, and passes a press on either
 * button, with the button's tag, to the one callback given at construction. It does not close
 * itself; that callback has to remove it.
 */
#include "net/account/KickOutPrompt.h"

namespace lagoon {
namespace {

constexpr int kShadeOpacity = 120;
constexpr float kBoardWidth = 220;
constexpr float kMargin = 16;
constexpr float kGap = 10;

}  // namespace

KickOutPrompt::KickOutPrompt(GameHelper::KickOutCallback answer)
    : MaskLayer(color::kBlack, kShadeOpacity, Director::shared().designSize()), answer_(std::move(answer)) {
    const auto title = Label::create("提示", "Arial", 14);
    const auto message = Label::create(GameHelper::getStringByKey("please_exit"), "Arial", 12,
                                       Size{kBoardWidth - 2 * kMargin, 0});
    const auto ok = button("确定", kOkTag);
    // The sum matches the layout from top to bottom: margin, title, gap, message, gap, button,
    // margin. With heights of 16, 28 and 30 the board is 52 + 74 = 126 high.
    const float height = 2 * (kMargin + kGap) + title->height() + message->height() + ok->height();

    const auto board = addChild(NineSlice::create("boardBg.png", Insets::all(kMargin), {kBoardWidth, height}),
                                GameHelper::myPos(5, 480, 320));
    board->addChild(title, {kBoardWidth / 2, height - kMargin})->setAnchor(anchor::kTop);
    // Both texts hang by their top edges, so the title's position less its height is its bottom.
    board->addChild(message, title->position() - Vec2{0, title->height() + kGap})->setAnchor(anchor::kTop);
    const float buttonY = kMargin + ok->height() / 2;
    addButton(*board, ok, {kBoardWidth * 0.25f, buttonY});
    addButton(*board, button("退出", kExitTag), {kBoardWidth * 0.75f, buttonY});
}

Ref<MenuItem> KickOutPrompt::button(std::string_view caption, int tag) {
    const auto item = MenuItem::create("ym_rec.png", "ym_rec_cli.png", [this, tag] { answer_(*this, tag); });
    item->setTag(tag);
    item->addChild(Label::create(caption, "Arial", 14), item->center());
    return item;
}

}  // namespace lagoon
