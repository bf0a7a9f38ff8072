#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// One reward. A gift list, as it is stored, sent and handed to GameHelper::saveGiftData and
/// GameHelper::showGiftWithArrary, is an Array of these in dictionary form: {"name", "num", "type"}.
struct GiftItem {
    static constexpr int kCoins = 1001;
    static constexpr int kDiamonds = 1002;
    static constexpr int kBulletBags = 1003;
    static constexpr int kExperience = 1004;
    static constexpr int kGem = 1005;
    static constexpr int kEngineOil = 1006;
    static constexpr int kPhoneCredit = 1007;
    /// The code of badge n is kBadgeBase + n, and that of super weapon n kSuperWeaponBase + n.
    static constexpr int kBadgeBase = 600;
    static constexpr int kSuperWeaponBase = 1200;

    int code = 0;
    int count = 0;
    /// "prop", "card", "special_prop", "bait", "gem", "badge", "other", "title", "newWeapon" or
    /// "customPhone".
    std::string kind;

    static GiftItem coins(int count) { return {kCoins, count, "other"}; }
    static GiftItem diamonds(int count) { return {kDiamonds, count, "other"}; }
    static GiftItem from(const Dictionary& stored);
    Dictionary toDictionary() const;

    bool operator==(const GiftItem&) const = default;
};

/// A gift list from its items, and back.
Array giftList(const std::vector<GiftItem>& items);
std::vector<GiftItem> giftItems(const Array& list);

/// The free coins that a poor player is due for the hours since the last run.
int getCoinsWillGive();

}  // namespace lagoon
