/*
 * Supplies the pages with their common area, list and buttons, and lets the live buttons be
 * switched together. addActionButton records each button it adds enabled in actionButtons_, and
 * setButtonsEnabled works on that record alone, so a button attached in another way is out of its
 * reach.
 */
#include "features/rewards/pages/RewardPage.h"

#include "features/rewards/Trimmings.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/widgets/MyMenu.h"

namespace lagoon {

void RewardPage::setButtonsEnabled(bool enabled) { GameHelper::changeBtnStatus(actionButtons_, enabled); }

Rect RewardPage::area() { return Rect::around(GameHelper::myPos(564, 370), {341, 250}); }

Ref<ScrollView> RewardPage::addList(float contentHeight) {
    auto list = addChild(make<ScrollView>(area().size, ScrollView::Direction::Vertical), area().origin);
    // The container gets its height before scrollToTop, because where the top lies depends on it.
    list->container()->setContentSize({area().size.width, contentHeight});
    list->scrollToTop();
    return list;
}

Ref<MenuItem> RewardPage::addActionButton(Node& parent, Ref<MenuItem> button, Vec2 position, bool enabled) {
    button->setPosition(position);
    button->setEnabled(enabled);
    // The menu sits at the parent's origin, so position counts in the parent's coordinates, while
    // the touch area is the page's on the screen.
    parent.addChild(MyMenu::create({button}), Vec2{})->setTouchRect(area());
    // One that starts disabled is left out, or a later setButtonsEnabled(true) would turn it on.
    if (enabled) actionButtons_.push_back(button);
    return button;
}

Ref<MenuItem> RewardPage::receiveButton(std::string_view captionKey, MenuItem::Handler handler) {
    auto button = MenuItem::create("versus_challenge_bg.png", "versus_challenge_bg_cli.png",
                                   "versus_challenge_bg_gray.png", std::move(handler));
    addCaption(*button, GameHelper::getStringByKey(captionKey), 11, color::kWhite, "Helvetica-Bold");
    return button;
}

Ref<MenuItem> RewardPage::wideButton(float width, MenuItem::Handler handler) {
    return MenuItem::createWithNodes(makeStretched("publicuse_bg.png", width),
                                     makeStretched("publicuse_bg_cli.png", width),
                                     makeStretched("use_bg_cli_grey.png", width), std::move(handler));
}

Ref<NineSlice> RewardPage::parchment(Size size) {
    return NineSlice::create("versus_module6.png", Insets::all(6), size);
}

}  // namespace lagoon
