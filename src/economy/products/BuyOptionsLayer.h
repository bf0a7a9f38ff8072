#pragma once

#include <string>
#include <vector>

#include "economy/products/BuyOptiosDelegate.h"
#include "economy/products/ProductTable.h"
#include "foundation/codes/WeaponCode.h"
#include "foundation/dialogs/UICustomLayerAlertProtocol.h"

namespace lagoon {

struct WeaponForSale;

/// What a weapon costs in the game's own currencies.
struct WeaponCost {
    int diamonds = 0;
    int coins = 0;
};

/// All zero for a product that is no cannon.
WeaponCost getBuyWeaponCost(ProductIndex index);

/// The one way a screen sells a product for money. The seller adds what `create` answers, unless that is
/// none: the index named no product.
class BuyOptionsLayer : public Layer, public UICustomLayerAlertProtocol {
public:
    /// Places the order at once. The layer that comes back is empty and takes no touches.
    static Ref<BuyOptionsLayer> create(ProductIndex index, bool alipay = false, float value = 0);
    /// Offers a weapon for money and, if it is a cannon, for diamonds. `weapon` is the number of a super
    /// weapon or the code of a cannon.
    static Ref<BuyOptionsLayer> create(ProductIndex index, int weapon, bool alipay, float value);

    BuyOptionsLayer(ProductIndex index, bool alipay) : index_(index), alipay_(alipay) {}

    void setDelegate(BuyOptiosDelegate* delegate) { delegate_ = delegate; }

    float getProductPrice() const;
    std::string getProductPriceString() const;
    std::string getProductDescription() const;
    std::string getProductName() const { return getProductName(index_); }

    static std::string getProductName(ProductIndex index);
    static std::string getProductId(ProductIndex index);
    /// `product::kNone` for an unknown identifier.
    static ProductIndex getProductIndex(std::string_view storeId);
    /// The prices that the online parameters suggest, and the amounts by store identifier.
    static const std::vector<std::string>& getAllProductPrice();
    static Dictionary getProductInfo();

private:
    static Ref<BuyOptionsLayer> forProduct(ProductIndex index, bool alipay);

    void buyProductClicked();
    void buyProduct(PaymentMethod method);
    void closeButtonClicked();

    // The weapon offer
    void showNewWeaponBuyLayer(int weapon);
    void addOfferBoard();
    void addWeapon(const WeaponForSale& weapon);
    void addPriceButtons(const WeaponForSale& weapon);
    void buyWeponWithRMB();
    void buyWeponWithDiamond(WeaponCode code);
    bool pay(WeaponCost cost);
    void clickBuyDiamond();
    void clickBuyCoin();
    void closeAlertLayer();

    ProductIndex index_;
    bool alipay_;
    BuyOptiosDelegate* delegate_ = nullptr;
    Ref<Node> alert_;
};

}  // namespace lagoon
