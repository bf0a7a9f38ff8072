#pragma once

#include <span>
#include <string>
#include <string_view>

namespace lagoon {

/// A prop, bait or energy item that the shop sells for diamonds.
struct ShopGood {
    int code;
    std::string_view nameKey;
    std::string_view picture;
    int basePrice;
    std::string_view englishNameKey = {};  ///< Where English has a key of its own.
    int discountTenths = 10;               ///< 10 is the full price.
};

/// In shelf order.
std::span<const ShopGood> shopGoods();

/// Rounded up to whole diamonds.
constexpr int discountedPrice(int basePrice, int discountTenths) {
    return (basePrice * discountTenths + 9) / 10;
}

/// The keys of the three texts of a buying dialog. The price text is a format for the unit price.
struct DialogKeys {
    std::string name;
    std::string info;
    std::string price;
};

DialogKeys dialogKeysOf(int code);

/// The number by which the string table knows an item; empty for an item that it doesn't.
std::string_view propInfoKeyWithType(int code);
std::string_view baitInfoKeyWithType(int code);
std::string_view gemInfoKeyWithType(int code);

}  // namespace lagoon
