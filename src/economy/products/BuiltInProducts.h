/*
 * Holds the product tables that are compiled into the program: one row per product for the store,
 * and a separate list of purchase texts for the carriers. Position is what ties an entry to its
 * product, so rows must not be sorted, and an insertion shifts everything after it. The store
 * table is sized by kCount: a surplus row fails to compile, but a missing one leaves a blank row
 * at the end, with an empty id and a price of 0. Both tables are inline constants, so all sources
 * that include them share one copy.
 */
#pragma once

#include <array>
#include <string_view>

#include "economy/products/ProductIndex.h"

namespace lagoon::product {

// Rows are filled by position. storeId and name have the same type, so swapping the two fields
// would still compile and quietly exchange ids and names. The views do not own their text; they
// may point to literals, as below, but not to a temporary string. count is the size of a currency
// pack and 1 for single things such as cannons and lucky draws. price is a float, so 0.99f is not
// exactly 0.99: round it for display and do not compare it with a double.
struct BuiltInRow {
    std::string_view storeId;
    std::string_view name;
    int count;
    float price;
};

/// As registered with the store, names included.
inline constexpr std::array<BuiltInRow, kCount> kBuiltInRows{{
    {"com.gp_lagoonvoyagerquest_c3.001", "500 diamonds", 500, 0.99f},
    {"com.gp_lagoonvoyagerquest_c3.002", "100 diamonds", 1100, 1.99f},
    {"com.gp_lagoonvoyagerquest_c3.003", "1700 diamonds", 1700, 2.99f},
    {"com.gp_lagoonvoyagerquest_c3.004", "2300 diamonds", 2300, 3.99f},
    {"com.gp_lagoonvoyagerquest_c3.005", "2900 diamonds", 2900, 4.99f},
    {"com.gp_lagoonvoyagerquest_c3.006", "3500 diamonds", 3500, 5.99f},
    {"30000824644436", "Free 20 diamonds", 20, 1.00f},
    {"com.gp_lagoonvoyagerquest_c3.007", "24000 gold coins", 24000, 0.99f},
    {"com.gp_lagoonvoyagerquest_c3.008", "48000 gold coins", 48000, 1.99f},
    {"com.gp_lagoonvoyagerquest_c3.009", "72000 gold coins", 72000, 2.99f},
    {"com.gp_lagoonvoyagerquest_c3.010", "96000 gold coins", 96000, 3.99f},
    {"30000824644437", "500 gold coins", 500, 1.00f},
    {"30000887242611", "Free", 1, 1.00f},
    {"30000887242612", "Free", 1, 2.00f},
    {"30000887242613", "Free", 1, 3.00f},
    {"com.gp_lagoonvoyagerquest_c3.011", "$0.99 lucky draw", 1, 0.99f},
    {"com.gp_lagoonvoyagerquest_c3.012", "$1.99 lucky draw", 1, 1.99f},
    {"com.gp_lagoonvoyagerquest_c3.013", "$2.99 lucky draw", 1, 2.99f},
    {"com.gp_lagoonvoyagerquest_c3.014", "$3.99 lucky draw", 1, 3.99f},
    {"com.gp_lagoonvoyagerquest_c3.015", "$4.99 lucky draw", 1, 4.99f},
    {"com.gp_lagoonvoyagerquest_c3.016", "$5.99 lucky draw", 1, 5.99f},
    {"com.gp_lagoonvoyagerquest_c3.017", "Super-torpedo", 1, 0.99f},
    {"com.gp_lagoonvoyagerquest_c3.018", "Super-giant-net", 1, 1.99f},
    {"com.gp_lagoonvoyagerquest_c3.019", "Ultra-kill-laser", 1, 2.99f},
    {"com.gp_lagoonvoyagerquest_c3.020", "Ferocious\u00A0Jaws", 1, 3.99f},
    {"com.gp_lagoonvoyagerquest_c3.021", "Cerberus cannon", 1, 2.99f},
    {"com.gp_lagoonvoyagerquest_c3.022", "Cyclotron cannon", 1, 1.99f},
    {"com.gp_lagoonvoyagerquest_c3.023", "Venom cannon", 1, 1.99f},
    {"com.gp_lagoonvoyagerquest_c3.024", "Killer cannon", 1, 2.99f},
    {"com.gp_lagoonvoyagerquest_c3.025", "Octopus cannon", 1, 3.99f},
    {"com.gp_lagoonvoyagerquest_c3.026", "Thunderbolt cannon", 1, 4.99f},
    {"com.gp_lagoonvoyagerquest_c3.027", "Newbie Rewards", 1, 0.99f},
    {"com.gp_lagoonvoyagerquest_c3.028", "First-level privilege", 30, 0.99f},
    {"com.gp_lagoonvoyagerquest_c3.029", "Second-level privilege", 80, 2.99f},
    {"com.gp_lagoonvoyagerquest_c3.030", "Three-level privilege", 130, 4.99f},
    {"com.gp_lagoonvoyagerquest_c3.031", "Special Offer", 145, 0.99f},
    {"com.gp_lagoonvoyagerquest_c3.032", "Half-price coins", 60000, 0.99f},
    {"com.gp_lagoonvoyagerquest_c3.033", "$0.99 remove ads", 1, 0.99f},
}};

/// As registered with the carriers. Their catalogue is shorter than the store's and ordered differently, but
/// the payment side expects entry i with product i.
inline constexpr int kFirstCarrierAlias = 5329809;
// Each text tells in Chinese where in the game the purchase is made, and most add the price in
// yuan and what it buys. The length follows from the entries, not from kCount, so an index that is
// valid for the store table can lie past the end here. Commas matter: the compiler joins
// neighbouring literals, as it does on purpose for the lightning cannon, whose text runs over two
// lines. A comma lost elsewhere would merge two entries and move all later ones down by one
// without an error.
inline constexpr auto kCarrierDescriptions = std::to_array<std::string_view>({
    "在商城中金钻页签下，点击购买按钮，即可触发，花费2元，购买获得100金钻",
    "在商城中金钻页签下，点击购买按钮，即可触发，花费5元，购买获得300金钻",
    "在商城中金钻页签下，点击购买按钮，即可触发，花费8元，购买获得600金钻",
    "在商城中金钻页签下，点击购买按钮，即可触发，花费12元，购买获得1200金钻",
    "在商城中金钻页签下，点击购买按钮，即可触发，花费15元，购买获得1500金钻",
    "在商城中金钻页签下，点击购买按钮，即可触发，花费20元，购买获得2500金钻",
    "在商城中金币页签下，点击购买按钮，即可触发，花费2元，购买获得8000枚金币，可以在游戏中发炮使用。",
    "在商城中金币页签下，点击购买按钮，即可触发，花费5元，购买获得16000枚金币，可以在游戏中发炮使用。",
    "在商城中金币页签下，点击购买按钮，即可触发，花费8元，购买获得32000枚金币，可以在游戏中发炮使用。",
    "在商城中金币页签下，点击购买按钮，即可触发，花费15元，购买获得48000枚金币，可以在游戏中发炮使用。",
    "打中金钻抽奖宝箱后，点击1元抽奖即可进行抽奖，有机会抽取高额金币。",
    "打中金钻抽奖宝箱后，点击2元抽奖即可进行抽奖。有机会抽取高额金币。",
    "打中金钻抽奖宝箱后，点击3元抽奖即可进行抽奖。有机会抽取高额金币。",
    "打中金钻抽奖宝箱后，点击5元抽奖即可进行抽奖。有机会抽取高额金币。",
    "打中金钻抽奖宝箱后，点击8元抽奖即可进行抽奖。有机会抽取高额金币。",
    "打中金钻抽奖宝箱后，点击10元抽奖即可进行抽奖。有机会抽取高额金币。",
    "打中金钻抽奖宝箱后，点击15元抽奖即可进行抽奖。有机会抽取高额金币。",
    "打中金钻抽奖宝箱后，点击20元抽奖即可进行抽奖。",
    "打中金钻抽奖宝箱后，点击30元抽奖即可进行抽奖。有机会抽取高额金币。",
    "在仇家无价购买界面，点击超级“超级鱼雷”，即可触发，花费5元，购买获得超级鱼雷解锁。",
    "点击主页面气槽按钮，出现超级武器，点击超级“超级巨网”，即可触发，花费10元，购买获得超级巨网解锁。",
    "点击主页面气槽按钮，出现超级武器，点击超级“超杀激光”，即可触发，花费15元，购买获得超杀激光解锁。",
    "点击主页面气槽按钮，出现超级武器，点击超级“凶残大白鲨”，即可触发，花费20元，购买获得凶残大白鲨解锁。",
    "在武器购买界面，点击购买按钮，即可花费5元购买三头炮，可同时从3个方向发射炮弹。",
    "在武器购买界面，点击购买按钮，即可花费5元购买异能炮，异能炮发射轮型炮弹，可以回旋回来消失",
    "在武器购买界面，点击购买按钮，即可花费5元购买毒液炮，发射一个毒液，可以使鱼游动减速，捕获概率提升。",
    "在武器购买界面，点击购买按钮，即可花费5元购买致命杀手，穿透途中所有鱼，指哪打哪",
    "在武器购买界面，点击购买按钮，即可花费10元即可购买章鱼炮，章鱼外形的炮弹，可同时喷出4个墨团。",
    "在武器购买界面，点击购买按钮，即可花费10元购买雷霆毁灭者，发射一道闪电，被击中的鱼将闪电随机蔓延至身边的"
    "3--5条鱼",
    "在领取奖励界面，新手礼包页签下，点击1元购买，即可购买新手礼包。",
    "在领取奖励界面，特权卡页签下，点击8元购买，即可每日领取25钻，一月共可领取750钻。",
    "在领取奖励界面，特权卡页签下，点击15元购买，即可每日领取70钻，一月共可领取2100钻。",
    "在领取奖励界面，特权卡页签下，点击30元购买，即可每日领取200钻，一月共可领取6000钻。",
    "当从未付费过的玩家，打中5条蓝色鲨鱼，特殊优惠出现，点击购买按钮，可花费5元购买打折金钻。",
    "当玩家的金币为0时，点击捕鱼界面，会出现5折金币礼包，点击购买按钮，即可花费5元购买50000金币。",
});

}  // namespace lagoon::product
