#pragma once

#include <array>
#include <string_view>

#include "foundation/codes/SuperWeaponType.h"
#include "net/CoinInfoUploader.h"

namespace lagoon {

/// What the battle knows of a super weapon beyond its effect.
struct SuperWeaponFacts {
    std::string_view icon;
    int content;      ///< Its entry in the table of content that levels unlock; that starts its trial.
    int unlockCoins;  ///< The gift that comes with buying it.
    CoinInfoUploader::CoinInfoType income;
};

/// `type` must be a super weapon.
constexpr SuperWeaponFacts factsOf(SuperWeaponType type) {
    using enum CoinInfoUploader::CoinInfoType;
    constexpr std::array<SuperWeaponFacts, kSuperWeapons.size()> kFacts{{
        {"bigtor.png", 74, 2000, UnlockTorpedo},
        {"bignet.png", 75, 4000, UnlockBigNet},
        {"bigtide.png", 76, 6000, UnlockTide},
        {"bigshark.png", 77, 8000, UnlockShark},
    }};
    return kFacts[static_cast<size_t>(type) - 1];
}

/// The weapon whose trial comes with exactly this player level, or `None`.
SuperWeaponType superWeaponOfLevel(int level);

}  // namespace lagoon
