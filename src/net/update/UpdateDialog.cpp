/*
 * Builds a board with title, description and upgrade button over a dark shade, and adds a close
 * button unless the update is forced. Both buttons are made by the same helper and report to one
 * handler, which tells them apart by tag. It passes the tag to the callback first, then opens the
 * page or fades the dialog out.
 */
#include "net/update/UpdateDialog.h"

#include "foundation/helper/GameHelper.h"
#include "platform/Activity.h"

namespace lagoon {
namespace {

using Controller = VersionUpdateController;

constexpr int kShadeOpacity = 150;
constexpr float kTextShareOfWidth = 0.4f;
constexpr float kMargin = 16;
constexpr float kGap = 10;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

UpdateDialog::UpdateDialog(std::string_view description, std::string url, bool forced,
                           Controller::DialogCallback callback)
    : MaskLayer(color::kBlack, kShadeOpacity, Director::shared().designSize()),
      url_(std::move(url)),
      callback_(std::move(callback)) {
    // A visible width of 800 gives a text width of 320, and the margins bring the board to 352.
    const float textWidth = GameHelper::visibleSize().width * kTextShareOfWidth;
    const auto title = Label::create(GameHelper::getStringByKey("find_new_version"), "Arial", 14);
    const auto text = Label::create(description, "Arial", 11, Size{textWidth, 0}, TextAlignment::Left);
    const auto upgrade = button("use_bg.png", "use_bg_cli.png", Controller::kUpgradeButtonTag);
    upgrade->addChild(
        Label::create(GameHelper::getStringByKey("coinDeliveredOK"), "Arial", 11, color::kBlack),
        upgrade->center());

    // The button sits on the board's lower edge, clear of the last line.
    const Size size{textWidth + 2 * kMargin,
                    kMargin + title->height() + text->height() + 2 * kGap + upgrade->height() / 2};
    const auto board =
        addChild(NineSlice::create("boardBg.png", Insets::all(kMargin), size), GameHelper::getCenter());
    board->addChild(title, board->at(0.5f, 1) - Vec2{0, kMargin + title->height() / 2});
    // Positions are centres: with a title 20 high and a text 60 high, the text sits 50 lower,
    // which leaves the gap of 10 between them.
    board->addChild(text, title->position() - Vec2{0, (title->height() + text->height()) / 2 + kGap});
    // The button's centre lies 5 above the edge. The board's height reserves 10 plus half the
    // button below the text, so 5 stay clear.
    addButton(*board, upgrade, board->at(0.5f, 0) + Vec2{0, kGap / 2});
    if (forced) return;
    const auto close =
        button("achievement_close.png", "achievement_close_cli.png", Controller::kCloseButtonTag);
    addButton(*board, close, board->at(1, 1) + Vec2{close->width() * 0.3f, 0});
}

Ref<MenuItem> UpdateDialog::button(std::string_view normal, std::string_view pressed, int tag) {
    const auto item = GameHelper::menuItemWithName(normal, pressed, {},
                                                   [this](MenuItem& self) { promptButtonClicked(self); });
    item->setTag(tag);
    return item;
}

void UpdateDialog::promptButtonClicked(const MenuItem& item) {
    // Presses during the fade are ignored, or the callback would be told of a second answer.
    if (closing_) return;
    if (callback_) callback_({{Controller::kUpgradeButtonType, StringFromIntValue(item.tag())}});
    if (item.tag() == Controller::kUpgradeButtonTag) {
        platform::openUrl(url_);
        return;
    }
    closing_ = true;
    GameHelper::fadeNode(this, 0, kFadeSeconds, true, true);
}

}  // namespace lagoon
