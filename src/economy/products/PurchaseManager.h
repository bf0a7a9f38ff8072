#pragma once

#include <string_view>

#include "economy/products/ProductTable.h"

namespace lagoon {

/// Where a rewarded video is shown. The activity hands the number back when it has been watched.
enum class AdvertPlace : int { Diamonds = 1, Coins = 2, BadgeWheel = 3, Lottery = 4 };

/// The one road by which real money, or a watched advert, becomes goods. It hands a purchase to the activity,
/// takes the result that comes back through a native entry, and credits the product. Screens sell through
/// `BuyOptionsLayer`.
class PurchaseManager : public ProductTable {
public:
    /// Among the save file's user defaults: set by every credited product.
    static constexpr std::string_view kHasPaidKey = "first_charge_by_money";

    static PurchaseManager& sharedManager();

    /// Pauses the game until the result arrives. Does nothing on a device that cannot take payments.
    void makePurchase(ProductIndex index, int quantity, std::string_view description, PaymentMethod method,
                      std::string_view extra = {});
    /// Resumes the game. A positive `code` is a payment, 0 a cancellation, and a negative one a failure whose
    /// text, if any, is in `platform`.
    void purchaseFinished(std::string_view storeId, std::string_view tradeId, std::string_view code,
                          std::string_view platform, std::string_view message = {});
    /// Credits a product at once; an index that is no product credits nothing. `purchaseInfo` ("platform",
    /// "order_id", "order_type", "trade_id") may be none.
    void didReceiveProduct(ProductIndex index, int quantity, const Dictionary& purchaseInfo);
    /// A rewarded video was watched to its end at this advert place.
    void didReceiveProductForAds(int kind);

    /// Whether the server has to confirm a carrier's order before it is credited.
    static bool needValidate();
    static bool isBigPriceProductVisible();
    /// Asks the server for its list of products.
    void updateProductData();
    static void checkAllPays();

    /// The server's switch for Alipay. The first call asks for it, and it is off until the answer comes.
    bool isAlipayEnabled();
    /// Forgets that answer.
    void resetInstance();
    void makeAlipayPurchase(ProductIndex index) const;
    static void alipayPurchaseFinished(bool success, std::string_view orderId);
    static void alipaySuccess(std::string_view orderId) { alipayPurchaseFinished(true, orderId); }
    static void alipayFailed(std::string_view orderId) { alipayPurchaseFinished(false, orderId); }

private:
    friend class Immortal<PurchaseManager>;
    PurchaseManager() = default;

    void putBySpin();

    /// No scene owns these, so a change of scene cannot drop paid goods.
    Owner deliveries_;
    bool alipayEnabled_ = false;
    bool alipayAsked_ = false;
};

}  // namespace lagoon
