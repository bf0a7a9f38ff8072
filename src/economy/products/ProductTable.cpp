/*
 * Keeps the products in memory and lets two outside sources change them. The constructor fills the
 * rows, the identifier lookup and the descriptions from built-in data. After that the store's
 * details overwrite single fields, while the server's list replaces the rows as a whole. The index
 * stays the fixed key throughout.
 */
#include "economy/products/ProductTable.h"

#include "economy/products/BuiltInProducts.h"
#include "foundation/text/JsonParser.h"
#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

// Carrier descriptions cover only the first rows; later products have an empty description and
// alias.
bool isSoldByCarriers(ProductIndex index) { return index < std::ssize(product::kCarrierDescriptions); }

ProductInfo rowFrom(const Value& entry) {
    return {.id = IntValueFromString(entry[ProductTable::kProductUniqueID]),
            .unid = entry[ProductTable::kProductID].text(),
            .buyWay = PaymentMethod{IntValueFromString(entry[ProductTable::kProductBuyMethod])},
            .name = entry[ProductTable::kProductName].text(),
            .num = IntValueFromString(entry[ProductTable::kProductCount]),
            .price = floatValueFromString(entry[ProductTable::kProductPrice]),
            .value = floatValueFromString(entry[ProductTable::kProductOriginPrice]),
            .extraData = IntValueFromString(entry[ProductTable::kProductExtraData])};
}

}  // namespace

void ProductTable::initProductData() {
    for (ProductIndex index = 0; index < product::kCount; ++index) {
        const product::BuiltInRow& row = product::kBuiltInRows[index];
        // The server's ids count from 1, so index 7 gets id 8. `replaceProducts` finds its way
        // back to the index through this id.
        products_[index] = {.id = index + 1,
                            .unid = std::string(row.storeId),
                            .buyWay = PaymentMethod::Store,
                            .name = std::string(row.name),
                            .num = row.count,
                            .price = row.price};
        indices_.emplace(row.storeId, index);
        descriptions_[index] = isSoldByCarriers(index) ? product::kCarrierDescriptions[index] : "";
    }
}

const ProductInfo& ProductTable::row(ProductIndex index) const {
    // Static, because the function returns a reference that must outlive the call.
    static const ProductInfo kNoRow;
    const auto found = products_.find(index);
    return found == products_.end() ? kNoRow : found->second;
}

std::string ProductTable::getProductID(ProductIndex index) const {
    check(products_.contains(index), "product为空，需要检查PurchaseManager的计费点配置，可能不齐全");
    return row(index).unid;
}

std::string ProductTable::getProductAlias(ProductIndex index) {
    if (!product::isValid(index)) return "unknown_alias";
    return isSoldByCarriers(index) ? std::to_string(product::kFirstCarrierAlias + index) : "";
}

std::string ProductTable::getProductDesc(ProductIndex index) const {
    // `at` can't miss for a valid index: each one got an entry at the start, if only an empty one,
    // and no entry is removed.
    return product::isValid(index) ? descriptions_.at(index) : "PRODUCT_DESC";
}

std::optional<ProductIndex> ProductTable::findProduct(std::string_view storeId) const {
    const auto found = indices_.find(storeId);
    return found == indices_.end() ? std::nullopt : std::optional(found->second);
}

void ProductTable::didReceiveSkuDetails(std::string_view json) {
    for (const Value& details : JsonParser::arrayFromString(json)) {
        // The first element that is no dictionary ends the reading; what was taken before it
        // stays.
        if (!details.isDictionary()) break;
        for (auto& [index, row] : products_) {
            if (row.unid != details["productId"].text()) continue;
            // The old price is the fallback for a missing one.
            row.price = floatValueFromString(details["price_amount"], row.price);
            if (details["title"].isText()) row.name = details["title"].text();
            if (details["description"].isText()) descriptions_[index] = details["description"].text();
        }
    }
}

void ProductTable::replaceProducts(const Array& list) {
    // Collected before the rows are cleared, since the ids are read from them.
    std::map<int, ProductIndex> indexOfId;
    for (const auto& [index, row] : products_) indexOfId[row.id] = index;
    products_.clear();
    for (const Value& entry : list) {
        ProductInfo row = rowFrom(entry);
        // A listed id that no current row has is dropped, as it has no index to go under.
        if (const auto known = indexOfId.find(row.id); known != indexOfId.end()) {
            products_[known->second] = std::move(row);
        }
    }
}

}  // namespace lagoon
