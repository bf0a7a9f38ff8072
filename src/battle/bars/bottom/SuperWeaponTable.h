#pragma once

#include <array>
#include <string_view>

#include "foundation/Prelude.h"
#include "foundation/codes/SoundTypes.h"
#include "foundation/codes/SuperWeaponType.h"

namespace lagoon {

inline constexpr int kEnergyPerQuarter = 25;

/// How a super weapon looks and sounds on the bottom bar. Places are fractions of the bar's picture.
struct SuperWeaponInfo {
    std::string_view picture;
    std::string_view grayPicture;
    std::string_view smallPicture;  ///< In the puff over the energy bar.
    float puffX;
    Vec2 menuPlace;
    float menuDegrees;
    Vec2 armedPlace;
    CannonSoundType launchSound;
    std::string_view analyticsLabel;
};

/// `type` must be a super weapon.
inline const SuperWeaponInfo& superWeaponInfo(SuperWeaponType type) {
    using enum CannonSoundType;
    static constexpr std::array<SuperWeaponInfo, kSuperWeapons.size()> kTable{{
        {"bigtor.png",
         "bigtor_gray.png",
         "torpedo.png",
         0.695f,
         {0.73, 1.8},
         -60,
         {0.5, 0.32},
         TorpedoBlast,
         "鱼雷"},
        {"bignet.png",
         "bignet_gray.png",
         "net.png",
         0.725f,
         {0.65, 1.5},
         0,
         {0.5, 0.32},
         BigNetBlast,
         "巨网"},
        {"bigtide.png", "bigtide_gray.png", "tide.png", 0.758f, {0.67, 2.45}, 0, {0.51, 0.32}, Tide, "光潮"},
        {"bigshark.png",
         "bigshark_gray.png",
         "shark.png",
         0.793f,
         {0.77, 3.1},
         -150,
         {0.5, 0.32},
         Shark,
         "大白鲨"},
    }};
    return kTable.at(static_cast<std::size_t>(type) - 1);
}

}  // namespace lagoon
