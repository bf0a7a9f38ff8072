#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "economy/products/ProductIndex.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// How a product is paid for. The activity picks its payment service by this number; the ones without a name
/// here pass through untouched.
enum class PaymentMethod : int {
    ChinaMobile = 0,
    Alipay = 1,
    ChinaMobileMarket = 2,
    UnicomAccount = 3,
    Unicom = 4,
    Telecom = 5,
    Huawei = 10,
    Store = 16,
};

/// One product that is sold for money.
struct ProductInfo {
    int id = 0;        ///< How the server names the product.
    std::string unid;  ///< How the store names it.
    PaymentMethod buyWay{};
    std::string name;
    int num = 0;  ///< The amount delivered.
    float price = 0;
    float value = 0;    ///< The price without discount.
    int extraData = 0;  ///< Delivered on top of `num`.
};

/// The products by index. Screens never name a store identifier or a price themselves. The rows are built in;
/// the store may correct their prices and names, and the server may replace them. An index without a row
/// reads as zeroes and empty texts.
class ProductTable {
public:
    /// The keys of a row in the server's list.
    static constexpr std::string_view kProductUniqueID = "id";
    static constexpr std::string_view kProductID = "unid";
    static constexpr std::string_view kProductBuyMethod = "buy_way";
    static constexpr std::string_view kProductName = "name";
    static constexpr std::string_view kProductCount = "num";
    static constexpr std::string_view kProductPrice = "price";
    static constexpr std::string_view kProductOriginPrice = "value";
    static constexpr std::string_view kProductExtraData = "extra_data";

    ProductTable() { initProductData(); }

    ProductInfo getProductInfo(ProductIndex index) const { return row(index); }
    std::string getProductID(ProductIndex index) const;
    PaymentMethod getProductBuyMethod(ProductIndex index) const { return row(index).buyWay; }
    std::string getProductName(ProductIndex index) const { return row(index).name; }
    int getProductCount(ProductIndex index) const { return row(index).num; }
    float getProductPrice(ProductIndex index) const { return row(index).price; }
    int getProductOriginPrice(ProductIndex index) const { return static_cast<int>(row(index).value); }
    int getProductExtraData(ProductIndex index) const { return row(index).extraData; }
    int getProductUniqueId(ProductIndex index) const { return row(index).id; }
    bool isAlipayProduct(ProductIndex index) const { return row(index).buyWay == PaymentMethod::Alipay; }

    /// The carrier's name and description of the product, which only the payment side reads.
    static std::string getProductAlias(ProductIndex index);
    std::string getProductDesc(ProductIndex index) const;

    std::optional<ProductIndex> findProduct(std::string_view storeId) const;
    /// The same, with 0 for an unknown identifier. Never credit by this.
    ProductIndex getProductIndex(std::string_view storeId) const { return findProduct(storeId).value_or(0); }

    /// Takes prices, names and descriptions from the store's JSON array.
    void didReceiveSkuDetails(std::string_view json);
    /// Keeps only the products that the server lists, as the server describes them.
    void replaceProducts(const Array& list);

private:
    void initProductData();
    const ProductInfo& row(ProductIndex index) const;

    std::map<ProductIndex, ProductInfo> products_;
    std::map<std::string, ProductIndex, std::less<>> indices_;
    std::map<ProductIndex, std::string> descriptions_;
};

}  // namespace lagoon
