/*
 * Shows the badges on a shelf, sells them and leads on to the exchange. Tapping a badge disables
 * the shelf and opens a sell window; selling, or a tap on its mask, closes the window through
 * hidePawnUIByBadgeTag(), which enables the shelf again. sellWindow_ is set while that window is
 * up, and the sale reads the kind and the count from it. Going to the exchange opens that layer
 * first and then closes this one.
 */
#include "features/badges/BadgeCollectLayer.h"

#include <utility>

#include "data/DataManager.h"
#include "economy/ui/PanelParts.h"
#include "features/badges/BadgeHints.h"
#include "features/badges/BadgeSellWindow.h"
#include "features/badges/BadgeShelf.h"
#include "features/badges/Badges.h"
#include "features/common/CloseButtons.h"
#include "foundation/device/AndroidReturnController.h"
#include "foundation/popups/GameSubLayerManager.h"

namespace lagoon {
namespace {

constexpr std::string_view kTutorialKey = "badge_open";
constexpr int kOpeningsWithTips = 3;
constexpr float kSecondTipSeconds = 6;

constexpr int kTutorialTag = 100;
constexpr int kChestTag = 134;
constexpr int kEntranceTag = 135;
constexpr int kTipTag = 502;

enum Depth { kShelf = 1, kCabinet = 4, kEntrance = 5, kSellWindow = 8, kTips = 11, kTutorial = 100 };

// Kept outside the layer, so that a sale can still be asked about when the layer is gone. Opening
// a new layer resets it.
bool soldABadge = false;

// Shared by the button and the lesson's spotlight, so the two stay together.
Vec2 entrancePosition() { return panel::fromCenter(280, -150); }

/// The opening in the cabinet's picture.
Rect windowOf(const Node& cabinet) {
    // The size is a fraction of the picture's: a cabinet of 500 by 400 would have a window of 206
    // by 212.
    return Rect::around(panel::fromCenter(-90, -30), {0.412f * cabinet.width(), 0.53f * cabinet.height()});
}

void showAdverts() {
    // The badge advert depends on an odd draw; the banner is asked for each time.
    if (Random::next() % 2 == 1) GameHelper::showBadgeAd();
    GameHelper::showBannerAtBuyLayer();
}

}  // namespace

BadgeCollectLayer::BadgeCollectLayer(GameSubLayerTag tag, Dictionary info, bool record)
    : GameSubLayer(tag, std::move(info), record) {
    GameHelper::addFrameCacheWithNames({"main", "badge_collect", "badges", "badge_change"});
    soldABadge = false;
    DataManager& data = DataManager::sharedManager();
    data.getBadgeCollectData();
    // The tutorial comes before the display because it grants the starter set, which has to be
    // there when the shelf is made. The lesson still lies on top, through its depth.
    if (!data.isTutorialOpenedByKey(kTutorialKey)) showTutorial();
    setBadgLayerDisPlay();
    if (data.getMarkTimesForKey("show_badgeCollect_times", kOpeningsWithTips)) showTips();
    slideIn();
    data.setNewAddBadge(0);
}

BadgeCollectLayer::~BadgeCollectLayer() { GameHelper::destroyBannerAd(); }

std::string BadgeCollectLayer::badgeNameByType(int kind) { return badges::pictureOf(kind); }

// Asking clears the answer: after a sale the first call gives true and the next one false.
bool BadgeCollectLayer::didPawnedOneBadge() { return std::exchange(soldABadge, false); }

void BadgeCollectLayer::showTutorial() {
    badges::grantStarterSet();
    addChild(makeLesson(entrancePosition(), panel::fromCenter(300, -130), [this] { badgeChangeClicked(); }),
             kTutorial, kTutorialTag);
}

void BadgeCollectLayer::setBadgLayerDisPlay() {
    const auto cabinet = addChild(Sprite::create("badgemask.png"), GameHelper::getCenter(), kCabinet);
    addChild(Sprite::create(GameHelper::localize("badge.png")), panel::fromCenter(-90, 188), kCabinet);
    addChainedCloseButton(
        *this, panel::fromCenter(246, 200), [this] { badgeCloseClicked(); }, kCabinet);
    shelf_ = addChild(make<BadgeShelf>(windowOf(*cabinet), [this](int kind) { badgeClicked(kind); }), kShelf);

    const auto entrance =
        MenuItem::create(GameHelper::localize("badge_exchange.png"),
                         GameHelper::localize("badge_exchange_cli.png"), [this] { badgeChangeClicked(); });
    addButton(*this, entrance, entrancePosition(), kEntrance)->setTag(kEntranceTag);
    addChild(Sprite::create("boxopen.png"), panel::fromCenter(280, -44), kEntrance, kChestTag);
}

void BadgeCollectLayer::showTips() {
    addChild(showTipwithText(/*arrowUp=*/true, panel::text("operationGuideBadgeChange"), 150),
             panel::fromCenter(254, -196), kTips, kTipTag)
        ->setAnchor(anchor::kTop);
    // The second tip waits as an action of this layer, so closing the layer cancels it. It is also
    // dropped if a sell window is up when its time comes.
    run(sequence(delay(kSecondTipSeconds), call([this] {
                     if (sellWindow_) return;
                     addChild(showTipwithText(/*arrowUp=*/false, panel::text("badge_collect_tip"), 130),
                              panel::fromCenter(-149, 100), kTips, kTipTag)
                         ->setAnchor(anchor::kBottom);
                 })));
}

void BadgeCollectLayer::getRidOfTipLayer() { removeChildByTag(kTipTag); }

// The wait lets the exchange slide out first, when the player comes back from it.
void BadgeCollectLayer::slideIn() {
    // Starting at the right edge keeps the layer out of sight during the wait. The adverts are
    // last in the sequence, so they come after the layer has arrived, and not at all if it is
    // closed earlier.
    setPositionX(Director::shared().visibleRect().maxX());
    run(sequence(delay(kSlideSeconds), easeOut(moveTo(kSlideSeconds, {}), 3), call([] { showAdverts(); })));
}

void BadgeCollectLayer::badgeClicked(int kind) {
    GameHelper::playButtonSound();
    getRidOfTipLayer();
    // With the shelf disabled no second window can be opened from it; that would overwrite
    // sellWindow_ and leave the first window without a way to be closed.
    shelf_->changeAllBadgeIsEnabled(false);
    zoomBadge(kind);
}

void BadgeCollectLayer::zoomBadge(int kind) {
    sellWindow_ = addChild(make<BadgeSellWindow>(
                               kind, [this] { pawnButtonClicked(); }, [this] { maskClicked(); }),
                           kSellWindow);
}

// Sells the chosen number, reports the coins and redraws that kind on the shelf. Closing the
// window has to come last, since the steps before it read the kind, the count and the position of
// the count box from it.
void BadgeCollectLayer::pawnButtonClicked() {
    GameHelper::playButtonSound();
    const int coins = badges::sell(sellWindow_->kind(), sellWindow_->selectedCount());
    soldABadge = true;
    if (delegate_) delegate_->pawnCoinsWithPosition(coins, sellWindow_->countBoxPosition());
    shelf_->refresh(sellWindow_->kind());
    hidePawnUIByBadgeTag();
}

void BadgeCollectLayer::maskClicked() {
    GameHelper::playButtonSound();
    hidePawnUIByBadgeTag();
}

void BadgeCollectLayer::hidePawnUIByBadgeTag() {
    // Needs a window to be up. The member is emptied in the same step, which is how the delayed
    // tip knows that the window is gone.
    std::exchange(sellWindow_, nullptr)->removeFromParent();
    shelf_->changeAllBadgeIsEnabled(true);
}

// Reached from the button and from the lesson. A second tap while the layer slides out is ignored,
// or it would ask for the exchange again. Getting here is what marks the tutorial as done; closing
// the layer by its button does not.
void BadgeCollectLayer::badgeChangeClicked() {
    if (isHiding()) return;
    removeChildByTag(kTutorialTag);
    GameSubLayerManager::sharedManager().gotoSublayerDefault(GameSubLayerTag::BadgeChange);
    DataManager::sharedManager().setTutorialOpenedByKey(kTutorialKey);
    badgeCloseClicked();
}

void BadgeCollectLayer::badgeCloseClicked() {
    if (isHiding()) return;
    GameHelper::playButtonSound();
    AndroidReturnController::sharedController().close();
    // Stopped before hide(), because slideIn() may still be moving the layer, and a waiting tip or
    // advert would otherwise appear while it leaves.
    stopAllActions();
    hide();
}

}  // namespace lagoon
