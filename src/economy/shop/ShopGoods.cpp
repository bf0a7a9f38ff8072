/*
 * Holds the table of goods sold for diamonds and finds the string-table keys for an item's buying
 * dialog. dialogKeysOf sorts a code into its family, takes the item's number from that family's
 * lookup, and builds the name, info and price keys around it. Energy and the larger gem packs have
 * keys of their own instead of a number.
 */
#include "economy/shop/ShopGoods.h"

#include <array>

#include <fmt/format.h>

#include "economy/props/ItemCode.h"

namespace lagoon {
namespace {

// The order here is the order on the shelf. Entries that leave out the last fields have no
// separate English key and sell at the full price.
constexpr auto kGoods = std::to_array<ShopGood>({
    {1, "shop_sword", "sword_shelf.png", 60},
    {501, "shop_energy_cube", "energy_shelf.png", 20},
    {502, "prop_enery_super_name", "superenergy_shelf.png", 80, "prop_enery_super_name_en"},
    {2, "diamondToProp03_name", "pause_shelf.png", 20, "diamondToProp03_name_en"},
    {3, "diamondToProp04_name", "speedup_shelf.png", 20, "diamondToProp04_name_en"},
    {301, "diamondToProp19_name", "sharkbait_shelf.png", 60},
    {304, "diamondToProp22_name", "whalebait_shelf.png", 60},
    {302, "shop_shark_bait", "supershark_shelf.png", 80},
    {305, "shop_whale_bait", "superwhale_shelf.png", 150},
    {303, "shop_shark_que", "shark_parading_shelf.png", 250},
    {306, "shop_whale_que", "whale_parading_shelf.png", 350},
    {307, "diamondToProp25_name", "whale_shark_parading_shelf.png", 450, "diamondToProp25_name1"},
    {308, "shop_gold_bait", "golden_fish_parading_shelf.png", 500},
    {9, "up1", "up1_shelf.png", 300},
    {10, "up2", "up2_shelf.png", 140},
    {11, "up3", "up3_shelf.png", 120},
    {12, "up4", "up4_shelf.png", 120},
    {13, "up5", "up5_shelf.png", 160},
    {18, "up6", "up6_shelf.png", 200},
});

constexpr int kHundredGems = 403;

// An index outside the table, negative ones included, gives an empty view. The views refer to
// literals, so they stay valid after the call.
std::string_view keyAt(std::span<const std::string_view> keys, int index) {
    return index >= 0 && index < std::ssize(keys) ? keys[index] : std::string_view{};
}

// "diamondToProp09" with the suffix "_pf" gives "diamondToProp09_name_pf",
// "diamondToProp09_info_pf" and "diamondToProp09_price_pf".
DialogKeys keysWithStem(std::string_view stem, std::string_view suffix = {}) {
    const auto key = [&](std::string_view part) { return fmt::format("{}_{}{}", stem, part, suffix); };
    return {key("name"), key("info"), key("price")};
}

DialogKeys numberedKeys(std::string_view number, std::string_view suffix = {}) {
    return keysWithStem(fmt::format("diamondToProp{}", number), suffix);
}

}  // namespace

std::span<const ShopGood> shopGoods() { return kGoods; }

// The code itself is the index, and the numbers don't run in step with it: code 1 has "02", code 8
// has "18". The blank at 17 keeps the codes after it in place, so it must not be removed.
std::string_view propInfoKeyWithType(int code) {
    static constexpr std::string_view kKeys[]{"09", "02", "03", "04", "05", "06", "07", "08", "18", "10",
                                              "11", "12", "13", "14", "15", "16", "17", "",   "29", "30"};
    return keyAt(kKeys, code);
}

// Counted from the first bait: the code 3 above it has "22".
std::string_view baitInfoKeyWithType(int code) {
    static constexpr std::string_view kKeys[]{"19", "20", "21", "22", "23", "24", "25", "26"};
    return keyAt(kKeys, code - item::kFirstBait);
}

std::string_view gemInfoKeyWithType(int code) {
    static constexpr std::string_view kKeys[]{"27", "28"};
    return keyAt(kKeys, code - item::kGem);
}

DialogKeys dialogKeysOf(int code) {
    if (isPropCode(code))
        return numberedKeys(propInfoKeyWithType(code), isCannonUpgrade(PropType{code}) ? "_pf" : "");
    if (item::isBait(code)) return numberedKeys(baitInfoKeyWithType(code));
    if (item::isEnergy(code))
        return keysWithStem(code == item::kEnergy ? "prop_enery_normal" : "prop_enery_super");
    if (item::isGem(code)) return numberedKeys(gemInfoKeyWithType(code));
    // Reached only by codes that no family above has claimed. Any code other than this one gets
    // the texts of the 500 gems, so a new kind of item needs its own case before this line.
    if (code == kHundredGems) return {"shop_gem100_tips", "shop_gem100", "shop_gem100_price"};
    return {"shop_gem500_tips", "shop_gem500", "shop_gem500_price"};
}

}  // namespace lagoon
