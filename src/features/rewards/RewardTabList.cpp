/*
 * Keeps the column of tabs: a scrolling list in which each tab has a button, a selection frame, a
 * caption and perhaps a badge. Tabs are found by their id and not by position, so removing one
 * does not disturb the others. Adding or removing a tab lays the whole column out again and
 * scrolls to its top; selecting one scrolls just far enough to show it.
 */
#include "features/rewards/RewardTabList.h"

#include <algorithm>
#include <array>

#include "foundation/widgets/GrayImage.h"
#include "foundation/widgets/MyMenu.h"

namespace lagoon {
namespace {

// Wider than the tabs, for their badges.
constexpr Size kView{92, 260};
constexpr float kRowHeight = 48;
constexpr Vec2 kPlateScale{0.5f, 0.7f};
constexpr float kCaptionWidth = 62;
constexpr float kRivetInset = 6;

constexpr int kBadgeTag = 102;
constexpr Vec2 kBadgePlace{30, 15};
constexpr std::array kBadgesByLength{"1_bg.png", "2_bg.png", "3_bg.png"};

Ref<Node> selectionFrame() {
    auto frame = make<Node>();
    const auto plate = frame->addChild(Sprite::create("button9_bg_cli.png"));
    plate->setScale(kPlateScale.x, kPlateScale.y);
    // Half the plate's size less the inset gives the rivets' distance from the centre. The plate
    // must be scaled before this, as the bounding box includes the scale.
    const Vec2 reach = plate->boundingBox().size.center() - Vec2{kRivetInset, kRivetInset};
    for (int x : {-1, 1}) {
        for (int y : {-1, 1})
            frame->addChild(Sprite::create("Rivet.png"), {reach.x * x, reach.y * y})->setScale(0.6f);
    }
    frame->setVisible(false);
    return frame;
}

}  // namespace

RewardTabList::RewardTabList(Vec2 center, std::function<void(RewardTabId)> onClick)
    : ScrollView(kView, Direction::Vertical), onClick_(std::move(onClick)) {
    setPosition(center - kView.center());
}

void RewardTabList::addLabel(RewardTabId id, std::string_view caption) {
    // Adding an id a second time changes nothing, not even the caption.
    if (std::ranges::count(tabs_, id, &Tab::id) > 0) return;

    Tab tab{id, container()->addChild(make<Node>()), {}, {}, {}};
    tab.button = MenuItem::create("button9_bg.png", "button9_bg_cli.png", [this, id] { onClick_(id); });
    tab.button->setDisabledImage(GrayImage::create("button9_bg.png"));
    tab.button->setScale(kPlateScale.x, kPlateScale.y);
    // Touches are limited to the list's own frame, so a tab scrolled out of view cannot be
    // pressed. The frame is read once, here, after the constructor has placed the list.
    tab.node->addChild(MyMenu::create({tab.button}), Vec2{})->setTouchRect(boundingBox());
    tab.selection = tab.node->addChild(selectionFrame());
    tab.caption = tab.node->addChild(Label::create(caption, "微软雅黑", 11));
    tab.caption->shrinkToFit(kCaptionWidth);

    tabs_.push_back(std::move(tab));
    layOut();
}

void RewardTabList::removeLabel(RewardTabId id) {
    const auto tab = std::ranges::find(tabs_, id, &Tab::id);
    if (tab == tabs_.end()) return;
    tab->node->removeFromParent();
    tabs_.erase(tab);
    layOut();
}

// Returns a copy, so a caller may remove tabs while walking through it.
std::vector<RewardTabId> RewardTabList::ids() const {
    std::vector<RewardTabId> all(tabs_.size());
    std::ranges::transform(tabs_, all.begin(), &Tab::id);
    return all;
}

void RewardTabList::layOut() {
    // The first tab is at the top, and heights count upwards: three tabs make a content of 144
    // with centres at 120, 72 and 24.
    float top = kRowHeight * tabs_.size();
    container()->setContentSize({kView.width, top});
    for (const Tab& tab : tabs_) {
        tab.node->setPosition({kView.width / 2, top - kRowHeight / 2});
        top -= kRowHeight;
    }
    scrollToTop();
}

// An id without a tab, such as the growth plan's, deselects every tab and leaves the scrolling as
// it is.
void RewardTabList::showLabelSurface(RewardTabId id) {
    for (const Tab& tab : tabs_) {
        tab.selection->setVisible(tab.id == id);
        tab.caption->setColor(tab.id == id ? color::kBlack : color::kWhite);
        if (tab.id == id) scrollTo(*tab.node);
    }
}

void RewardTabList::scrollTo(const Node& tab) {
    const float bottom = tab.position().y - kRowHeight / 2;
    // The bounds are the offsets that put the tab at the view's bottom and at its top; between
    // them it is wholly visible and nothing moves. With seven tabs scrolled to the top the offset
    // is -76; the last tab allows 0 to 212, so the list moves to 0.
    const float offset = std::clamp(contentOffset().y, -bottom, kView.height - kRowHeight - bottom);
    if (offset != contentOffset().y) setContentOffset({0, offset});
}

void RewardTabList::setBadge(RewardTabId id, std::string_view text) {
    const auto tab = std::ranges::find(tabs_, id, &Tab::id);
    if (tab == tabs_.end()) return;
    tab->node->removeChildByTag(kBadgeTag);
    // The old badge is gone by now, so an empty text just clears it. It must not go further, since
    // a length of 0 would give an index below the first picture.
    if (text.empty()) return;

    // The picture follows the length of the text: "7" takes the first, "12" the second and "New"
    // the third, which also serves longer texts.
    const auto badge = Sprite::create(kBadgesByLength[std::min(text.size(), kBadgesByLength.size()) - 1]);
    badge->addChild(Label::create(text, "Arial", 11), badge->center());
    tab->node->addChild(badge, kBadgePlace, 1, kBadgeTag);
}

void RewardTabList::setEnabled(bool enabled) {
    for (const Tab& tab : tabs_) tab.button->setEnabled(enabled);
}

}  // namespace lagoon
