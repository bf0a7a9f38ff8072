/*
 * Turns a gift's type and parameter into its text, picture and payment, and checks the form of
 * invitation codes. of() makes the description, from a table or from the amount of coins, and
 * grant() pays through DataManager what the description holds. grant() keeps no record of having
 * paid, so its caller must see that each gift is taken once.
 */
#include "features/social/InvitationGift.h"

#include <algorithm>
#include <array>

#include "data/DataManager.h"
#include "economy/ui/PanelParts.h"
#include "foundation/codes/CardCode.h"

namespace lagoon {
namespace {

using Extra = InvitationGift::Extra;

struct FixedGift {
    int type;
    std::string_view textKey;
    std::string_view coinPicture;
    int coins;
    Extra extra;
};

// For these types the param plays no part: of() takes the coins and the extra from the row.
constexpr std::array kFixedGifts{
    FixedGift{101, "gift_code_send_and_reward", "reward_200coin.png", 200, Extra::Badge},
    FixedGift{110, "gift_code_10th_invitation_accepted", "reward_500coin.png", 500, Extra::Badge},
    FixedGift{204, "gift_code_50th_invitation_accepted", "reward_500coin.png", 200, Extra::EnergyCards},
    FixedGift{308, "gift_code_100th_invitation_accepted", "reward_500coin.png", 200, Extra::BadgeCards},
};

/// The one type whose coins the server chooses. An accepted invitation is known by its amount.
constexpr int kCoinGiftType = 121;
constexpr int kCoinsPerInvitation = 200;

constexpr int kCommonBadgeKinds = 9;
constexpr int kCardsPerGift = 3;

// An amount of 200 gives the invitation text, "200" and the coin picture; 50 gives the free-coin
// text with "50" and no picture. Zero or less names no amount and pays 0, so a gift can never take
// coins away.
InvitationGift coinGift(int coins) {
    const bool invitation = coins == kCoinsPerInvitation;
    std::string text = panel::text(invitation ? "gift_code_invitation_accepted" : "gift_code_free_coin");
    if (coins > 0) text += std::to_string(coins) + panel::text("gift_code_coin");
    return {text, invitation ? "coin_use.png" : "", std::max(coins, 0)};
}

}  // namespace

std::optional<InvitationGift> InvitationGift::of(int type, int param) {
    if (type == kCoinGiftType) return coinGift(param);
    const auto fixed = std::ranges::find(kFixedGifts, type, &FixedGift::type);
    if (fixed != kFixedGifts.end())
        return InvitationGift{panel::text(fixed->textKey), fixed->coinPicture, fixed->coins, fixed->extra};
    logWarning("temp data error! type is %d", type);
    return std::nullopt;
}

void InvitationGift::grant() const {
    DataManager& data = DataManager::sharedManager();
    switch (extra) {
        case Extra::None: break;
        case Extra::Badge:
            data.addOneBadgeCollect(Random::between(1, kCommonBadgeKinds), /*skipDailyMission=*/false);
            break;
        case Extra::EnergyCards: data.prop.addCardInTemp(kEnergyCard, kCardsPerGift); break;
        case Extra::BadgeCards: data.prop.addCardInTemp(kBadgeCard, kCardsPerGift); break;
    }
    data.offsetUserCoins(coins);
}

// The length is counted in bytes. A character outside ASCII fails, as none of its bytes lies in
// either range.
bool isWellFormedGiftCode(std::string_view code) {
    const auto allowed = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'z'); };
    return code.size() >= 6 && code.size() <= 10 && std::ranges::all_of(code, allowed);
}

}  // namespace lagoon
