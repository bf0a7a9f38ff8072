#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/codes/PropType.h"

/// The codes of the things that the bag holds and the shop sells. Props use their `PropType` as their code.
namespace lagoon::item {

inline constexpr int kFirstBait = 301;
inline constexpr int kLastBait = 308;
inline constexpr int kBaitKinds = kLastBait - kFirstBait + 1;
inline constexpr int kGem = 401;
inline constexpr int kRareGem = 402;
inline constexpr int kEnergy = 501;
inline constexpr int kSuperEnergy = 502;
inline constexpr int kCoins = 1001;
inline constexpr int kDiamonds = 1002;
inline constexpr int kBulletBag = 1003;
inline constexpr int kGemPack = 1005;
inline constexpr int kEngineOil = 1006;

constexpr bool isBait(int code) { return code >= kFirstBait && code <= kLastBait; }
constexpr bool isGem(int code) { return code == kGem || code == kRareGem; }
constexpr bool isEnergy(int code) { return code == kEnergy || code == kSuperEnergy; }

/// The energy points in one unit of an item.
constexpr int energyOf(int code) { return code == kEnergy ? 25 : code == kSuperEnergy ? 100 : 0; }

inline std::string analyticsName(int code) { return "prop_use_" + std::to_string(code); }

}  // namespace lagoon::item

namespace lagoon {

/// So many units of one item.
struct ItemCount {
    int code = 0;
    int count = 0;

    bool operator==(const ItemCount&) const = default;
};

inline int countOf(const std::vector<ItemCount>& items, int code) {
    const auto found = std::ranges::find(items, code, &ItemCount::code);
    return found == items.end() ? 0 : found->count;
}

/// A new item joins the list at its end, and one of which nothing is left leaves it.
inline void offsetCount(std::vector<ItemCount>& items, int code, int delta) {
    auto found = std::ranges::find(items, code, &ItemCount::code);
    if (found == items.end()) found = items.insert(found, {code, 0});
    found->count += delta;
    if (found->count <= 0) items.erase(found);
}

}  // namespace lagoon
