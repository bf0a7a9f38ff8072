/*
 * Builds the shop's frame and moves between its pages. Tabs, arrows and swipes all end in
 * setPageNum, which limits the page and lets updatePage shift the container and refresh arrows and
 * tabs. Pages lie side by side in that one container, so turning a page only changes its x
 * position. The arrows and the container must exist before the first page is set.
 */
#include <algorithm>

#include "data/DataManager.h"
#include "economy/shop/PropShopLayer.h"
#include "economy/ui/PanelParts.h"
#include "foundation/codes/Notifications.h"

namespace lagoon {

using namespace panel;

namespace {

// The page is kept as a question to ShopPages rather than a number, because page numbers shift
// with the timed and weapon pages. It is asked anew at each click.
struct Tab {
    std::string_view titleKey;
    int tag;
    float chineseX;
    float englishX;
    int (ShopPages::*firstPage)() const;
};
// Keep these in the order of their pages: disableCurrentNavigateMenu counts the tabs already begun
// and uses the count as a position in tabs_, which is filled in this same order.
constexpr std::array kTabs{
    Tab{"diam", 9, 164, 179, &ShopPages::diamonds},
    Tab{"金币", 10, 274, 311, &ShopPages::coins},
    Tab{"shop_weapon", 11, 395, 438, &ShopPages::firstWeapons},
    Tab{"shop_bait", 13, 514, 534, &ShopPages::firstProps},
};

constexpr int kDiamondLabelTag = 10000;
constexpr int kCoinLabelTag = 10002;
constexpr int kArrowDepth = 20;

}  // namespace

void PropShopLayer::setupBaseUI() {
    showDirectBuyCoinPage();
    addTabs();
    for (const float y : {230.0f, 472.0f}) addPicture(*this, "top_bg3.png", canvas(480, y));
    previousArrow_ = addPageArrow(
        *this, -1, 320, [this] { changePageClicked(-1); }, kArrowDepth);
    nextArrow_ = addPageArrow(
        *this, 1, 320, [this] { changePageClicked(1); }, kArrowDepth);
    coinLabel_ = addBalance(560, "gold-icon.png", 0.5f, kCoinLabelTag);
    // The label is created empty; this gives it its first balance.
    coinsDidChange();
}

void PropShopLayer::showDirectBuyCoinPage() {
    addPicture(*this, "tzs_bg.png", canvas(480, 333));
    addPicture(*this, "mall_bottom.png", canvas(480, 593));
    closeButton_ = addCloseButton(*this, canvas(829, 40), [this] { clickClose(); });
    // Stays disabled until kCanClose arrives and CanBeClose enables it. updatePage posts that
    // notice.
    closeButton_->setEnabled(false);
    diamondLabel_ = addBalance(400, "diamond_l.png", 0.6f, kDiamondLabelTag);
    diamondDidChange();
}

void PropShopLayer::addTabs() {
    addPicture(*this, "buy-bullest-titlemiddle.png", canvas(320, 70));
    addPicture(*this, "buy-bullest-title.png", canvas(120, 70));
    addPicture(*this, "buy-bullest-title2.png", canvas(550, 70));
    addPicture(*this, "mall_roof.png", canvas(345, 18));
    for (const float x : {265.0f, 425.0f}) addPicture(*this, "Dividing-line.png", canvas(x, 50));
    for (const Tab& tab : kTabs) {
        const auto item = itemWithTitleName(text(tab.titleKey), 12,
                                            [this, &tab] { navigateMenuClicked((pages_.*tab.firstPage)()); });
        item->setTag(tab.tag);
        tabs_.push_back(addButton(*this, item, canvas(byLanguage(tab.chineseX, tab.englishX), 52)));
    }
}

Ref<Label> PropShopLayer::addBalance(float canvasX, std::string_view icon, float iconScale, int tag) {
    addPicture(*this, "mall_diabg.png", canvas(canvasX, 609));
    addPicture(*this, icon, canvas(canvasX - 54, 609), iconScale);
    auto label =
        addText(*this, "", {.size = 10, .color = {255, 186, 0}, .bold = true}, canvas(canvasX + 16, 609));
    label->setTag(tag);
    return label;
}

void PropShopLayer::coinsDidChange() {
    coinLabel_->setText(std::to_string(DataManager::sharedManager().getUserCoins()));
}

void PropShopLayer::diamondDidChange() { diamondLabel_->setText(std::to_string(getDiamonds())); }

void PropShopLayer::setPageNum(int page) {
    // Callers may pass a page out of range: with 5 as the last page, 6 becomes 5 and -1 becomes 0.
    currentPage_ = std::clamp(page, 0, pages_.last());
    updatePage();
}

void PropShopLayer::updatePage() {
    postNotification(notice::kCanClose);
    disableCurrentNavigateMenu();
    // Cells of page 2 stand two page widths to the right, so moving the container two widths to
    // the left brings them into view.
    container_->setPositionX(-currentPage_ * pageWidth());
    previousArrow_->setVisible(currentPage_ > 0);
    nextArrow_->setVisible(currentPage_ < pages_.last());
}

void PropShopLayer::disableCurrentNavigateMenu() {
    const auto tabsBegun = std::ranges::count_if(
        kTabs, [this](const Tab& tab) { return (pages_.*tab.firstPage)() <= currentPage_; });
    // The open tab is the last one begun. If the tabs began at pages 0, 1, 2 and 4, page 3 would
    // give a count of 3 and disable index 2. Before the first tab's page the count is 0, so no
    // index matches and all tabs stay enabled.
    for (int index = 0; index < std::ssize(tabs_); ++index) tabs_[index]->setEnabled(index != tabsBegun - 1);
}

// Call it after the page is set, since updatePage decides afresh whether the arrow shows.
void PropShopLayer::disableCoinMenu() {
    if (currentPage_ == pages_.firstWeapons()) previousArrow_->setVisible(false);
}

void PropShopLayer::navigateMenuClicked(int page) {
    GameHelper::playButtonSound();
    setPageNum(page);
}

bool PropShopLayer::onTouchBegan(const Touch&) {
    touchStartTime_ = Clock::preciseNow();
    return true;
}

void PropShopLayer::onTouchEnded(const Touch& touch) {
    // The helper's answer is added as a step, with the start time from onTouchBegan. Unlike the
    // tabs and arrows, a swipe makes no button sound.
    setPageNum(currentPage_ + GameHelper::checkIfCanChangePage(touch.startLocation, touch.location,
                                                               touchStartTime_, Clock::preciseNow()));
}

}  // namespace lagoon
