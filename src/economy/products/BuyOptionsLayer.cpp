/*
 * Turns a product index into a purchase and answers questions about products. Both create
 * functions validate through forProduct; one then orders at once, while the other shows the weapon
 * panel first. An order goes through buyProduct to the shared PurchaseManager, which also supplies
 * names, prices and ids. Two further tables come from online parameters and are read once.
 */
#include "economy/products/BuyOptionsLayer.h"

#include <algorithm>

#include "economy/products/PurchaseManager.h"
#include "economy/weapons/CannonsOnSale.h"
#include "foundation/device/AndroidReturnController.h"
#include "foundation/device/UMengParameterLoader.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

constexpr PaymentMethod kLastMethod{101};
constexpr int kProductsWithOnlineAmounts = 8;

PurchaseManager& products() { return PurchaseManager::sharedManager(); }

std::vector<std::string> onlineList(std::string_view parameter) {
    return GameHelper::componentsSeparatedByString(UMengParameterLoader::load(parameter), ",");
}

}  // namespace

// A product that is not among the cannons on sale costs 0 diamonds, so the result alone does not
// tell whether it was found.
WeaponCost getBuyWeaponCost(ProductIndex index) {
    const auto found = std::ranges::find(kCannonsOnSale, index, &CannonOnSale::product);
    return {.diamonds = found == kCannonsOnSale.end() ? 0 : found->diamonds};
}

Ref<BuyOptionsLayer> BuyOptionsLayer::forProduct(ProductIndex index, bool alipay) {
    // The index is tested before it is used to look up the id. Callers must be ready for null.
    if (!check(product::isValid(index), "商品 Index 越界")) return nullptr;
    if (!check(!getProductId(index).empty(), "商品 ID 不能为空")) return nullptr;
    return make<BuyOptionsLayer>(index, alipay);
}

Ref<BuyOptionsLayer> BuyOptionsLayer::create(ProductIndex index, bool alipay, float /*value*/) {
    Ref<BuyOptionsLayer> layer = forProduct(index, alipay);
    if (layer) layer->buyProductClicked();
    return layer;
}

Ref<BuyOptionsLayer> BuyOptionsLayer::create(ProductIndex index, int weapon, bool alipay, float /*value*/) {
    Ref<BuyOptionsLayer> layer = forProduct(index, alipay);
    if (layer) layer->showNewWeaponBuyLayer(weapon);
    return layer;
}

void BuyOptionsLayer::buyProductClicked() {
    // Alipay, when asked for at creation, overrides the method that the PurchaseManager would
    // choose for this product.
    buyProduct(alipay_ ? PaymentMethod::Alipay : products().getProductBuyMethod(index_));
}

void BuyOptionsLayer::buyProduct(PaymentMethod method) {
    check(method <= kLastMethod, "购买方式错误");
    products().makePurchase(index_, 1, getProductDescription(), method);
    // The layer closes in the same call and does not look at how the payment turned out.
    closeButtonClicked();
}

void BuyOptionsLayer::closeButtonClicked() {
    removeFromParent();
    AndroidReturnController::sharedController().close();
}

float BuyOptionsLayer::getProductPrice() const { return products().getProductPrice(index_); }

std::string BuyOptionsLayer::getProductPriceString() const {
    return formatText("%.2f%s", getProductPrice(),
                      GameHelper::getStringByKey("buy_option_unit_price_suffix"));
}

std::string BuyOptionsLayer::getProductDescription() const { return products().getProductDesc(index_); }

std::string BuyOptionsLayer::getProductName(ProductIndex index) {
    // An invalid index gets the general Chinese word for "goods", so callers have something to
    // display.
    return check(product::isValid(index), "商品索引错误") ? products().getProductName(index) : "商品";
}

std::string BuyOptionsLayer::getProductId(ProductIndex index) { return products().getProductID(index); }

ProductIndex BuyOptionsLayer::getProductIndex(std::string_view storeId) {
    // An unknown store id gives product::kNone, which callers must test for before using it as an
    // index.
    return products().findProduct(storeId).value_or(product::kNone);
}

// The lists are loaded on the first call and kept until the program ends, so parameters that
// arrive later have no effect. The second list follows directly after the first, and a position in
// the result therefore depends on the first one's length.
const std::vector<std::string>& BuyOptionsLayer::getAllProductPrice() {
    static const std::vector<std::string> prices = [] {
        std::vector<std::string> all = onlineList("C8F8E39E55B7DE22");
        std::ranges::copy(onlineList("E55B722C8FDE8E39"), std::back_inserter(all));
        return all;
    }();
    return prices;
}

Dictionary BuyOptionsLayer::getProductInfo() {
    static const Dictionary amounts = [] {
        const std::vector<std::string> online = onlineList("D911DF8C5B390922");
        Dictionary byStoreId;
        // The shorter of the two limits counts. If 5 amounts are online, products 0 to 4 get an
        // entry and the rest have none; anything beyond the eighth is ignored. This table too is
        // built once, at the first call.
        for (ProductIndex index = 0; index < std::min<int>(kProductsWithOnlineAmounts, std::ssize(online));
             ++index) {
            byStoreId.set(getProductId(index), StringFromIntValue(IntValueFromString(online[index])));
        }
        return byStoreId;
    }();
    return amounts;
}

}  // namespace lagoon
