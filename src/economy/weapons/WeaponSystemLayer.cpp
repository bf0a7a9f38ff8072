/*
 * Runs the weapon screen, a shelf of cards with the player's cannons first and the locked ones
 * after them. upDateContentLayer rebuilds the shelf on opening and after a purchase, and
 * setLockWeaponIcon decides what a locked card carries at its foot. Taps lead to the description,
 * to the purchase dialog or, for an owned cannon, to closing the screen and requesting that
 * cannon. closeButtonClicked slides the layer out and removes it at the end of the slide.
 */
#include "economy/weapons/WeaponSystemLayer.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/gifts/GiftItem.h"
#include "economy/products/BuyOptionsLayer.h"
#include "economy/ui/PanelParts.h"
#include "economy/weapons/CannonsOnSale.h"
#include "economy/weapons/WeaponCard.h"
#include "economy/weapons/WeaponDescription.h"
#include "economy/weapons/WeaponSystemController.h"
#include "foundation/codes/Notifications.h"
#include "foundation/popups/GameSubLayerManager.h"

namespace lagoon {

using namespace panel;

namespace {

constexpr Size kViewSize{474, 110};
// Cards are anchored at their top left: from 103 a 60-high card reaches down to 43, and its foot,
// centred 31 lower at 12, still lies within the view.
constexpr Vec2 kFirstCard{10, 103};
// Names and feet may be 64 wide, which leaves 9 between neighbours.
constexpr float kCardPitch = 73;
constexpr int kDialogDepth = 11;
constexpr float kEaseRate = 3;

DataClassNewWeapon& weapons() { return DataManager::sharedManager().newWeapon; }

// A locked row whose code is not listed here gets no card, so a new cannon must be added to the
// list to be offered.
bool isKnownCannon(WeaponCode code) {
    using enum WeaponCode;
    constexpr std::array kKnown{Basic, Candy,    Heavy, Ink,      Phantom,     Flame,  Boomerang,
                                Frost, Splitter, Venom, Cerberus, Thunderbolt, Killer, Twin};
    return std::ranges::find(kKnown, code) != kKnown.end();
}

Vec2 belowTheScreen() { return {0, -GameHelper::visibleSize().height}; }

}  // namespace

Ref<WeaponSystemLayer> WeaponSystemLayer::create(GameSubLayerTag tag, const Dictionary& info, bool record) {
    return make<WeaponSystemLayer>(tag, info, record);
}

WeaponSystemLayer::WeaponSystemLayer(GameSubLayerTag tag, const Dictionary& info, bool record)
    : GameSubLayer(tag, info, record) {
    WeaponSystemController::getInstance().setShowWeaponLayer(true);
    observe(notice::kBuyWeaponInsufficientDiamond, [this] { insufficentDiamond(); });
    observe(notice::kBuyWeaponInsufficientCoin, [this] { insufficentCoin(); });
    observe(notice::kWeaponPurchaseSucceeded, [this] { weaponPurchaseSucceeded(); });
    // Creates the shelf and the touch area, both of which upDateContentLayer needs.
    addFrame();
    // Without NEED_BUY the table is empty and the shelf shows unlocked cannons only.
    upDateContentLayer(BoolValueFromString(info["NEED_BUY"]) ? info["newWeapon"].array() : Array::none());
    setPosition(belowTheScreen());
    run(easeOut(moveTo(kSlideSeconds, {}), kEaseRate));
    GameHelper::showMessage(text("chlick_buy"));
}

// Lowered on destruction and not on the press of the close button, so the flag stays up during the
// closing slide.
WeaponSystemLayer::~WeaponSystemLayer() { WeaponSystemController::getInstance().setShowWeaponLayer(false); }

void WeaponSystemLayer::addFrame() {
    addChainedCloseButton(*this, 920, 140, [this] { closeButtonClicked(); });
    const auto board = addBoard(*this, "boardBg.png", 16, {492, 129}, canvas(480, 370));
    // Measured in this layer's coordinates, which can serve as the cards' world rectangle because
    // the layer comes to rest at {0, 0}.
    touchArea_ = board->boundingBox();
    shelf_ = board->addChild(make<ScrollView>(kViewSize, ScrollView::Direction::Horizontal), {9, 10});
    addWeaponTitle(*this, text("my_weapon"), canvas(480, 230));
}

void WeaponSystemLayer::upDateContentLayer(const Array& table) {
    Node& cards = *shelf_->container();
    cards.removeAllChildren();
    for (const Value& stored : weapons().getUnLockWeaponArray()) setMyWeaponIcon(WeaponEntry::from(stored));
    // A row must be marked as locked and also not be unlocked by now; without the second test a
    // cannon gained in the meantime would appear twice, once from each loop.
    for (const Value& stored : table) {
        const WeaponEntry weapon = WeaponEntry::from(stored);
        // The table may be from before a visit to the shop.
        if (weapon.isLock && isKnownCannon(weapon.code) && !weapons().getWeaponunLock(weapon.code))
            setLockWeaponIcon(weapon);
    }
    // Six cards need 6 * 73 + 10 = 448 and fit the view of 474; a seventh makes it 521, and the
    // shelf scrolls.
    cards.setContentSize({std::ssize(cards.children()) * kCardPitch + 10, kViewSize.height});
    shelf_->setContentOffset({});
}

// The number of cards already there gives the next place, the third card standing at 10 + 2 * 73 =
// 156. The container must therefore hold nothing but cards. The handlers copy the entry, because
// the reference does not outlive the loop that passed it.
Ref<WeaponCard> WeaponSystemLayer::addCard(const WeaponEntry& weapon) {
    Node& cards = *shelf_->container();
    return cards.addChild(make<WeaponCard>(
                              weapon.code, touchArea_, [this, weapon] { cannonButtonClicked(weapon); },
                              [this, weapon] { infoButtonClicked(weapon); }),
                          kFirstCard + Vec2{std::ssize(cards.children()) * kCardPitch, 0});
}

void WeaponSystemLayer::setMyWeaponIcon(const WeaponEntry& weapon) {
    addCard(weapon)->addRibbon(text("Click_use"));
}

void WeaponSystemLayer::setLockWeaponIcon(const WeaponEntry& weapon) {
    // A cannon that is not tied to a level gets the same card as an owned one; cannonButtonClicked
    // tells them apart when it is tapped.
    if (weapon.level <= 0) {
        setMyWeaponIcon(weapon);
    } else if (isLevelGift(weapon.code)) {
        addCard(weapon)->addRibbon(GameHelper::formatStringByKey("can_unluck", weapon.level));
    } else {
        addCard(weapon)->addBuyButton([this, code = weapon.code] { buyNewWeaponClicked(code); });
    }
}

void WeaponSystemLayer::cannonButtonClicked(const WeaponEntry& weapon) {
    // Asks for the state at the time of the tap, as the entry in the handler dates from when the
    // card was made.
    if (!weapons().getWeaponunLock(weapon.code)) return infoButtonClicked(weapon);
    closeButtonClicked();
    WeaponSystemController::requestWeapon(weapon.code);
}

void WeaponSystemLayer::showNewWeaponDescribe(const WeaponEntry& weapon) {
    addChild(make<WeaponDescription>(weapon), kDialogDepth);
}

void WeaponSystemLayer::buyNewWeaponClicked(WeaponCode code) {
    const ProductIndex index = WeaponSystemController::getProductIndexByCode(code);
    if (const auto offer = BuyOptionsLayer::create(index, static_cast<int>(code), false, 0))
        addChild(offer, kDialogDepth);
}

void WeaponSystemLayer::weaponPurchaseSucceeded() {
    GameHelper::playButtonSound();
    // Takes the stored table even if the screen was opened without NEED_BUY, so locked cannons can
    // appear from here on.
    upDateContentLayer(weapons().getNewWeaponData());
}

void WeaponSystemLayer::leaveForShop(int page) {
    closeButtonClicked();
    GameSubLayerManager::sharedManager().gotoSublayerPropShop(page);
}

void WeaponSystemLayer::closeButtonClicked() {
    // A notice that came during the slide could otherwise rebuild the shelf or start the closing
    // again.
    stopObservingAll();
    // Deadens the buttons on the way out.
    addChild(MaskLayer::create(0, true, false), kDialogDepth);
    // Ends an opening slide that is still running, which would pull the layer back up. It has to
    // come before run, or it would cancel the closing slide too.
    stopAllActions();
    run(sequence(easeIn(moveTo(kSlideSeconds, belowTheScreen()), kEaseRate), removeSelf()));
}

void WeaponSystemLayer::showUnLockNewWeapon() {
    constexpr std::string_view kAnnouncedKey = "isShowCandyCannon";
    DataClassUserDefault& flags = DataManager::sharedManager().userDefault;
    // Announces the candy cannon once. While the cannon is still locked the flag stays unset, so a
    // later call can announce it.
    if (flags.getBoolValueForKey(kAnnouncedKey) || !weapons().getWeaponunLock(WeaponCode::Candy)) return;
    const Array gift = giftList({{static_cast<int>(WeaponCode::Candy), 0, "newWeapon"}});
    addChild(GameHelper::showGiftWithArrary(gift, nullptr, "已连续签到7天，赠送您糖果炮，点击大炮直接使用：",
                                            true),
             kDialogDepth);
    flags.setValueForKey(kAnnouncedKey, true);
}

void WeaponSystemLayer::useCandyWeapon() {
    closeButtonClicked();
    postNotification(notice::kCandyTeach);
    WeaponSystemController::requestWeapon(WeaponCode::Candy);
}

void WeaponSystemLayer::gotoVipLevel() {
    GameHelper::playButtonSound();
    // Only starts the slide; the layer removes itself when that ends, after the VIP panel has been
    // asked for.
    closeButtonClicked();
    GameSubLayerManager::sharedManager().gotoSublayerDefault(GameSubLayerTag::Vip);
}

}  // namespace lagoon
