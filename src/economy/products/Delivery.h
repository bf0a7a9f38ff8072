#pragma once

#include "economy/products/ProductTable.h"

namespace lagoon {

/// A product that has been paid for.
struct Delivery {
    ProductIndex index;
    ProductInfo product;
    int quantity;             ///< Only diamond packs come in quantities.
    Dictionary purchaseInfo;  ///< None for an advert's reward.
};

/// Gives the player the goods and says so. A draw is put by for the lottery, and the special offer only
/// announced: the lottery and the battle scene know what is in them.
void deliver(const Delivery& delivery);

}  // namespace lagoon
