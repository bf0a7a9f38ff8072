/*
 * Runs the shop's life from opening to closing, together with its dialogs and tips. The
 * constructor builds frame, prices and shelves in turn and then chooses the first page, while
 * notices from the running game keep balances and tips current. Whatever opens a dialog goes
 * through showDialog, which keeps dialog_ the only one. Closing stops the observers, slides the
 * layer away and tells the delegate both before and after the slide.
 */
#include "economy/shop/PropShopLayer.h"

#include <algorithm>

#include "data/DataManager.h"
#include "economy/shop/ShopCell.h"
#include "economy/ui/PanelParts.h"
#include "economy/weapons/WeaponEntry.h"
#include "foundation/codes/Notifications.h"
#include "foundation/device/AndroidReturnController.h"
#include "foundation/dialogs/UICustomLayerBuilder.h"

namespace lagoon {

using namespace panel;

namespace {

constexpr int kShelvesDepth = 10;
constexpr int kDialogDepth = 25;

constexpr std::string_view kTipCountKey = "prop_info_show_time";
constexpr std::string_view kTipSilencedKey = "prop_info_box_checked";
constexpr int kTipsBeforeCheckBox = 3;

DataManager& data() { return DataManager::sharedManager(); }

// Counts locked cannons and unavailable super weapons together; setupItemShelfUI derives the
// number of weapon pages from the sum.
int lockedWeaponCount() {
    const auto cannons = std::ranges::count_if(data().newWeapon.getNewWeaponData(), [](const Value& stored) {
        return WeaponEntry::from(stored).isLock;
    });
    const auto superWeapons = std::ranges::count_if(
        kSuperWeapons, [](SuperWeaponType type) { return !data().isSuperWeaponAvailable(type); });
    return static_cast<int>(cannons + superWeapons);
}

}  // namespace

Ref<PropShopLayer> PropShopLayer::create(GameSubLayerTag tag, const Dictionary& info, bool record) {
    return make<PropShopLayer>(tag, info, record);
}

// The order matters. Images are loaded before anything is drawn, and observers are in place before
// setPageNum posts the notice that enables the close button. Prices precede the shelves that show
// them, and the shelves settle the page count to which setPageNum limits the page.
PropShopLayer::PropShopLayer(GameSubLayerTag tag, const Dictionary& info, bool record)
    : GameSubLayer(tag, info, record) {
    loadResources();
    observeTheGame();
    container_ = addChild(make<Layer>(), kShelvesDepth);
    setupBaseUI();
    setupProductPrice();
    setupItemShelfUI();
    const Value& page = info["page"];
    // A page named in the info wins over the coin flag, and the flag over the default of the
    // diamond page.
    setPageNum(page.isText()              ? pages_.named(page.text())
               : s_bDirectBuyCoinNeedOpen ? pages_.coins()
                                          : pages_.diamonds());
    // Ticks once a second to count down the adverts' pause.
    schedule("adverts", 1, [this] { updatePlayUnityAdTime(); });
    show();
}

PropShopLayer::~PropShopLayer() { removeResources(); }

void PropShopLayer::loadResources() { GameHelper::addFrameCacheWithNames({"buy", "main", "prop_shop"}); }

void PropShopLayer::removeResources() { GameHelper::removeFrameCacheAndTextureWithName("prop_shop"); }

void PropShopLayer::setupComeFromCode(int code) {
    // Code 1 leaves the earlier origin in force.
    if (code != 1) comeFromCode_ = code;
}

// The battle runs on underneath, so balances change and props come and go while we are open.
void PropShopLayer::observeTheGame() {
    observe(notice::kPropDidLoad, [this] { propDidLoad(); });
    observe(notice::kPropDidFailedLoad, [this](const Value& alert) { propDidFailedLoad(alert); });
    observe(notice::kBuyWeaponInsufficientDiamond, [this] { insufficentDiamond(); });
    observe(notice::kBuyWeaponInsufficientCoin, [this] { insufficentCoin(); });
    observe(notice::kWeaponPurchaseSucceeded, [] { weaponPurchaseSucceeded(); });
    observe(notice::kDiamondDidChange, [this] { diamondDidChange(); });
    observe(notice::kCoinDidChange, [this] { coinsDidChange(); });
    observe(notice::kCanClose, [this] { CanBeClose(); });
}

void PropShopLayer::setupItemShelfUI() {
    container_->removeAllChildren();
    // Set before cells are added, because the shelves below ask pages_ where they begin.
    pages_.weaponPages = ShopPages::weaponPagesFor(lockedWeaponCount(), data().getUserLevel());
    addTimedPages();
    showDirectBuyDiamondItem();
    showDirectBuyCoinItem();
    // Needs the advert cells that the two calls above register; it shows a running pause at once
    // instead of at the next tick.
    updatePlayUnityAdTime();
    updateNewWeaponDisPlay();
    addPropPages();
}

Ref<ShopCell> PropShopLayer::addCell(int firstPage, int index) {
    // If a page held 6 cells, index 7 would land in slot 1 of the page after firstPage.
    const int page = firstPage + index / ShopPages::kCellsPerPage;
    return container_->addChild(make<ShopCell>(index % ShopPages::kCellsPerPage), {page * pageWidth(), 0}, 1);
}

void PropShopLayer::showDialog(Ref<Node> dialog) {
    // Removes the previous dialog first, or it would stay on screen with nothing pointing to it.
    dismissDialog();
    dialog_ = addChild(std::move(dialog), kDialogDepth);
}

void PropShopLayer::showTips(const std::string& text, MenuItem::Handler checkBox) {
    showDialog(
        UICustomLayerBuilder::alertLayerForTips(text, std::move(checkBox), [this] { closeAlertLayer(); }));
}

void PropShopLayer::dismissDialog() {
    if (!dialog_) return;
    // Reached only when a dialog is open, so the return controller is not closed for nothing.
    AndroidReturnController::sharedController().close();
    // dialog_ is already empty when the removal runs.
    std::exchange(dialog_, nullptr)->removeFromParent();
}

void PropShopLayer::closeAlertLayer() {
    GameHelper::playButtonSound();
    dismissDialog();
}

void PropShopLayer::propDidLoad() {
    const int shown = data().userDefault.getIntValueForKey(kTipCountKey);
    // The tips with counts 0, 1 and 2 have no check box; the fourth is the first that can be
    // silenced. Once silenced, the count stops rising as well.
    const bool canSilence = shown >= kTipsBeforeCheckBox;
    if (canSilence && data().userDefault.getBoolValueForKey(kTipSilencedKey)) return;
    showTips(text("prop_shop_use_prop"),
             canSilence ? MenuItem::Handler(checkBoxClicked) : MenuItem::Handler());
    data().userDefault.setValueForKey(kTipCountKey, shown + 1);
}

void PropShopLayer::checkBoxClicked(MenuItem& box) {
    GameHelper::playButtonSound();
    data().userDefault.setValueForKey(kTipSilencedKey, true);
    UICustomLayerBuilder::toggleCheckBox(box);
}

void PropShopLayer::clickClose() {
    // A second click during the slide would otherwise close twice.
    if (isHiding()) return;
    AndroidReturnController::sharedController().close();
    // Cleared so that the next opening does not land on the coin page again.
    s_bDirectBuyCoinNeedOpen = false;
    GameHelper::playButtonSound();
    // The loading sign belongs to requests still under way; it is hidden once, however many there
    // are.
    if (std::exchange(pendingRequests_, 0) > 0) GameHelper::hideLoading();
    // Stopped before the slide, so that late notices no longer open tips or turn pages.
    stopObservingAll();
    hideSelf();
}

void PropShopLayer::hideSelf() {
    if (delegate_) delegate_->propShopWillClose();
    // Started first, so that it runs before the slide removes us.
    run(sequence(delay(kSlideSeconds), call([this] { hideSelfDidFinish(); })));
    hide();
}

void PropShopLayer::hideSelfDidFinish() {
    if (delegate_) delegate_->propShopDidClose();
}

}  // namespace lagoon
