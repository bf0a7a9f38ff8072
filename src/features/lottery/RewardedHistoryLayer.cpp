/*
 * Builds a full-screen panel of prize icons from an array and lets the player leaf through it. The
 * constructor picks one of two grids by the number of items, works out the pages, lays them side
 * by side in a scroll view and adds arrows if there is more than one. Arrows and swipes both go
 * through changePage, which locks the controls while a page slides. Closing fades the panel out,
 * tells the delegate and then removes the layer.
 */
#include "features/lottery/RewardedHistoryLayer.h"

#include <algorithm>
#include <cmath>

#include "features/lottery/AwardIcon.h"
#include "features/lottery/LotteryScenery.h"
#include "features/lottery/LuckyBoxCloseInfo.h"
#include "features/rewards/Trimmings.h"
#include "foundation/device/AndroidReturnController.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

constexpr int kShade = 120;
constexpr float kFadeSeconds = 0.2f;
constexpr float kPageSeconds = 0.3f;
constexpr float kLeastSwipe = 5;
constexpr float kSlotPitch = 111;

}  // namespace

// Places are on the canvas, and sizes in points.
struct RewardedHistoryLayer::Grid {
    int columns;
    int rows;
    Vec2 firstSlot;
    Vec2 center;
    Size frame;
    Size page;
    Vec2 closeButton;

    int slots() const { return columns * rows; }
};

// Up to 12 items get the small grid, which is therefore always a single page; from 13 on the large
// one holds 24 a page. The values stand in the order of Grid's fields.
const RewardedHistoryLayer::Grid& RewardedHistoryLayer::gridFor(int itemCount) {
    static constexpr Grid kSmall{4, 3, {314, 195}, {480, 306}, {235, 181}, {224, 174}, {480, 536}};
    static constexpr Grid kLarge{6, 4, {203, 153}, {480, 319}, {346, 236}, {336, 226}, {480, 592}};
    return itemCount <= kSmall.slots() ? kSmall : kLarge;
}

RewardedHistoryLayer::RewardedHistoryLayer(const Array& items, bool confirmTitle, bool compensation) {
    enableTouches(kMenuTouchPriority, Swallow::Yes);
    const Grid& grid = gridFor(items.size());
    // Rounds up, with at least one page: 24 items give 23 / 24 + 1 = 1, 25 give 24 / 24 + 1 = 2,
    // and none still gives 1.
    pageCount_ = std::max(0, items.size() - 1) / grid.slots() + 1;

    addChild(makeFlare(), GameHelper::myPos(480, 87));
    addTitleRibbon(*this, compensation ? "compensation_prompt_title" : "lucky_draw_title_received");
    generateFrame(grid);
    addPages(grid, items, compensation);
    addCloseButton(grid, confirmTitle);
    if (pageCount_ > 1) setupPageMenuDisplay();

    GameHelper::setOpacityRecursive(this, 0, 0);
    GameHelper::setOpacityRecursive(this, kOpaque, kFadeSeconds);
    // Added last, so that it is not faded up with the rest.
    addChild(make<ColorLayer>(color::kBlack, 0), -1)->run(fadeTo(kFadeSeconds, kShade));
}

Ref<RewardedHistoryLayer> RewardedHistoryLayer::create(const Array& items, bool confirmTitle,
                                                       bool compensation) {
    return make<RewardedHistoryLayer>(items, confirmTitle, compensation);
}

void RewardedHistoryLayer::generateFrame(const Grid& grid) {
    addChild(makeVelvetFrame("box_redbg.png", grid.frame), onCanvas(grid.center));
}

void RewardedHistoryLayer::addPages(const Grid& grid, const Array& items, bool compensation) {
    // The lower-level positions are relative to the scroll view, so this corner is taken off each
    // of them below.
    const Vec2 corner = Rect::around(onCanvas(grid.center), grid.page).origin;
    pages_ = addChild(make<ScrollView>(grid.page, ScrollView::Direction::Horizontal), corner);
    pages_->setTouchEnabled(false);  // Pages turn whole, by swipe or arrow.
    Node& container = *pages_->container();
    container.setContentSize({grid.page.width * pageCount_, grid.page.height});

    const std::string_view codeKey = compensation ? "name" : kRewardedItemCode;
    const std::string_view countKey = compensation ? "num" : kRewardedItemCount;
    for (int i = 0; i < pageCount_ * grid.slots(); ++i) {
        const int slot = i % grid.slots();
        const Vec2 cell{slot % grid.columns, slot / grid.columns};
        // The division has to come first and stay whole. On the large grid item 30 gives page 1
        // and slot 6, which is column 0 of row 1, shifted by one page width of 336.
        const Vec2 pageShift{i / grid.slots() * grid.page.width, 0};
        const Vec2 position = onCanvas(grid.firstSlot + cell * kSlotPitch) - corner + pageShift;

        container.addChild(Sprite::create("box_k7.png"), position);
        // Every page is filled up with empty frames: 25 items make 48 slots, of which the last 23
        // have no icon.
        if (i >= items.size()) continue;
        container.addChild(
            generateAwardIcon(IntValueFromString(items[i][codeKey]), IntValueFromString(items[i][countKey])),
            position, 1);
    }
}

void RewardedHistoryLayer::addCloseButton(const Grid& grid, bool confirmTitle) {
    const MenuItem::Handler onClose = [this] { clickClose(); };
    closeItem_ =
        addButton(*this, MenuItem::create("anbg3.png", "anbg3_cli.png", onClose), onCanvas(grid.closeButton));
    addCaption(*closeItem_,
               GameHelper::getStringByKey(confirmTitle ? "que_ding" : "lucky_box_receive_reward"), 11,
               color::kBlack);
    // The return key runs the same handler as the button, and clickClose takes this entry off
    // again, so the panel should be closed by that way only.
    AndroidReturnController::sharedController().push(this, closeItem_.get(), onClose);
}

void RewardedHistoryLayer::setupPageMenuDisplay() {
    const auto turn = [this](int step) {
        return [this, step] {
            GameHelper::playButtonSound();
            changePage(step);
        };
    };
    leftArrow_ = addButton(*this, MenuItem::create("ranking_top_l.png", "ranking_top_l_cli.png", turn(-1)),
                           GameHelper::myPos(98, 322));
    rightArrow_ = addButton(*this, MenuItem::create("ranking_top_r.png", "ranking_top_r_cli.png", turn(1)),
                            GameHelper::myPos(862, 322));
    showArrows();
}

void RewardedHistoryLayer::showArrows() {
    leftArrow_->setVisible(currentPage_ > 0);
    rightArrow_->setVisible(currentPage_ < pageCount_ - 1);
}

void RewardedHistoryLayer::enableControls(bool enabled) {
    controlsEnabled_ = enabled;
    // The arrows are null when there is a single page.
    for (const Ref<MenuItem>& item : {closeItem_, leftArrow_, rightArrow_}) {
        if (item) item->setEnabled(enabled);
    }
}

void RewardedHistoryLayer::changePage(int step) {
    const int page = currentPage_ + step;
    // Past this check there are at least two pages, since a step other than 0 has led to another
    // valid page. That is why showArrows can use the arrows without testing them.
    if (!controlsEnabled_ || step == 0 || page < 0 || page >= pageCount_) return;
    currentPage_ = page;
    pages_->animateContentOffset({-page * pages_->width(), 0}, kPageSeconds);
    showArrows();
    enableControls(false);
    // The lock lasts as long as the slide, so the two must keep the same duration.
    after(kPageSeconds, [this] { enableControls(true); });
}

void RewardedHistoryLayer::onTouchEnded(const Touch& touch) {
    const Vec2 swipe = touch.location - touch.startLocation;
    // A swipe must be more sideways than upright; an exact diagonal does nothing. Moving the
    // finger to the right brings back the previous page.
    if (std::abs(swipe.x) >= kLeastSwipe && std::abs(swipe.x) > std::abs(swipe.y))
        changePage(swipe.x > 0 ? -1 : 1);
}

void RewardedHistoryLayer::clickClose() {
    GameHelper::playButtonSound();
    AndroidReturnController::sharedController().close();
    // Stops a second press during the fade, which would close twice.
    enableControls(false);
    GameHelper::setOpacityRecursive(this, 0, kFadeSeconds, [this] {
        // The delegate is told while the layer still stands, as layerInfo_ belongs to it. Removal
        // comes last because it may end the layer's life.
        if (delegate_) delegate_->rewardedHistoryLayerDidClose(layerInfo_);
        removeFromParent();
    });
}

}  // namespace lagoon
