/*
 * Fills the pages for diamonds, coins and weapons, whose goods are bought through BuyOptionsLayer
 * or, for the two free products, by watching an advert. Each free product has a pause of its own,
 * stored on the device as the time of the last click. adverts_ holds the parts of their cells that
 * change, and the shop's one-second timer refreshes these through updatePlayUnityAdTime. Weapon
 * cells are limited to the pages reserved for them.
 */
#include <algorithm>

#include "economy/products/BuyOptionsLayer.h"
#include "economy/products/PurchaseManager.h"
#include "economy/shop/PropShopLayer.h"
#include "economy/shop/ShopCell.h"
#include "economy/ui/PanelParts.h"
#include "economy/weapons/WeaponForSale.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/ParticleSystem.h"
#include "foundation/helper/NodeShorthands.h"

namespace lagoon {

using namespace panel;

namespace {

constexpr int kAdvertPauseSeconds = 30;
constexpr int kOrderDepth = 50;
// What a free product's cell says once its advert can be watched again, in every language.
constexpr std::string_view kAdvertReady = "Free";

PurchaseManager& products() { return PurchaseManager::sharedManager(); }

bool isAdvert(ProductIndex index) {
    return index == product::kAdvertDiamonds || index == product::kAdvertCoins;
}

// Kept on the device, so that a restart does not end the pause.
std::string advertTimeKey(ProductIndex index) { return formatText("resetPlayUnityAd%d", index); }

// With a stored time of 1000, the answer at 1012 is 18; from 1030 on it is 0 and the advert can be
// watched again.
UnixTime secondsUntilAdvert(ProductIndex index) {
    return std::max<UnixTime>(
        KeyValueStore::shared().getLong(advertTimeKey(index)) + kAdvertPauseSeconds - Clock::now(), 0);
}

Ref<Node> addSparkles(ShopCell& cell) {
    const auto sparkles = ParticleSystemWithFile("building_click.plist");
    sparkles->setPositions(ParticleSystem::Positions::Relative);
    sparkles->style.speed = 120;
    return cell.addChild(sparkles, cell.goodsPoint());
}

}  // namespace

void PropShopLayer::showDirectBuyDiamondItem() {
    for (ProductIndex index = product::kFirstDiamonds; index <= product::kAdvertDiamonds; ++index) {
        // The slot follows from the index, so the products must be numbered without a break, with
        // the advert last.
        addProductCell(pages_.diamonds(), index - product::kFirstDiamonds, index);
    }
}

void PropShopLayer::showDirectBuyCoinItem() {
    for (ProductIndex index = product::kFirstCoins; index <= product::kAdvertCoins; ++index) {
        // A skipped product leaves its slot empty, because the slots of the others do not depend
        // on it.
        if (products().isAlipayProduct(index) && !products().isAlipayEnabled()) continue;
        addProductCell(pages_.coins(), index - product::kFirstCoins, index);
    }
}

void PropShopLayer::addProductCell(int page, int slot, ProductIndex index) {
    const ProductInfo row = products().getProductInfo(index);
    // The page decides the currency: it selects both the wording of the name and the icon.
    const bool isCoins = page == pages_.coins();
    const Ref<ShopCell> cell = addCell(page, slot);
    cell->setName(GameHelper::formatStringByKey(isCoins ? "shop_gold" : "ranking_diamonds", row.num));
    cell->setGoods(GameHelper::getCoinIcon(row.num, row.extraData > 0, row.extraData, isCoins));
    const auto buy = cell->addBuyButton(isAdvert(index) ? "" : text("buy_product"), index,
                                        [this, index] { clickDirectCoinMenu(index); });
    if (isAdvert(index)) {
        addPicture(*buy, "play_ad_button.png", buy->center(), 0.1f, 1);
        // Assigned, not inserted: when the shelves are rebuilt, the label and sparkles of the
        // removed cell must be replaced by the new ones.
        adverts_[index] = {cell->setRemark(kAdvertReady), addSparkles(*cell)};
    } else {
        cell->setMoneyPrice(byLanguage("¥", "$"), formatText("%.2f", row.price));
    }
}

void PropShopLayer::clickDirectCoinMenu(ProductIndex index) {
    if (!isAdvert(index)) {
        // Nothing opens when no order layer can be made for the product.
        if (const auto order = BuyOptionsLayer::create(index)) addChild(order, kOrderDepth);
    } else if (secondsUntilAdvert(index) == 0) {
        // The pause starts with the click, before the advert is shown, so a second click meanwhile
        // finds seconds left and does nothing.
        KeyValueStore::shared().setInt(advertTimeKey(index), Clock::now());
        // Shows the countdown at once; the timer would take up to a second.
        updatePlayUnityAdTime();
        const AdvertPlace place = index == product::kAdvertCoins ? AdvertPlace::Coins : AdvertPlace::Diamonds;
        GameHelper::showUnityAds(static_cast<int>(place));
    }
}

// Either the seconds left or the ready text is shown, and the sparkles appear only when the wait
// is over.
void PropShopLayer::updatePlayUnityAdTime() {
    for (const auto& [index, advert] : adverts_) {
        const UnixTime wait = secondsUntilAdvert(index);
        advert.label->setText(wait > 0 ? std::to_string(wait) : std::string(kAdvertReady));
        advert.sparkles->setVisible(wait == 0);
    }
}

void PropShopLayer::updateNewWeaponDisPlay() {
    const std::vector<WeaponForSale> weapons = WeaponForSale::stillToBuy();
    // Without this limit addCell would run on into the pages that follow the weapons. With one
    // weapon page, only the first kCellsPerPage weapons are shown.
    const int shown = std::min<int>(weapons.size(), pages_.weaponPages * ShopPages::kCellsPerPage);
    for (int index = 0; index < shown; ++index) {
        // Copied, because the click handler outlives the local list.
        const WeaponForSale weapon = weapons[index];
        const Ref<ShopCell> cell = addCell(pages_.firstWeapons(), index);
        cell->setName(weapon.name());
        // A weapon without a picture still gets its name and button.
        if (const Ref<Sprite> picture = weapon.picture()) cell->setGoods(picture);
        cell->addBuyButton(text("gou_mai"), weapon.number, [this, weapon] { buyNewWeapon(weapon.number); });
    }
    // With nothing left to buy, a text takes the place of the cells on the first weapon page.
    if (weapons.empty()) {
        addText(*container_, "更多武器敬请期待", {.size = 24, .color = {255, 186, 0}, .bold = true},
                GameHelper::getCenter() + Vec2{pages_.firstWeapons() * pageWidth(), -33});
    }
}

// Only opens the offer. The outcome arrives as notices that observeTheGame listens for: a shortage
// turns to the diamond or coin page, a success ends in weaponPurchaseSucceeded.
void PropShopLayer::buyNewWeapon(int weapon) {
    const auto offer = BuyOptionsLayer::create(WeaponForSale{weapon}.product(), weapon, false, 0);
    if (offer) addChild(offer, kOrderDepth);
}

void PropShopLayer::weaponPurchaseSucceeded() { GameHelper::showMessage(text("weapon_success")); }

}  // namespace lagoon
