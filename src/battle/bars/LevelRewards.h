#pragma once

#include <string_view>

#include "foundation/codes/FishType.h"
#include "foundation/codes/WeaponCode.h"

namespace lagoon {

/// The item that a level hands to the player.
struct LevelUnlock {
    static constexpr int kNothing = -1;
    static constexpr int kLuckyBox = 1101;

    int unlockCode = kNothing;  ///< Otherwise a prop, a bait or the lucky box.
    bool isCard = false;        ///< The prop is a cannon on trial.
};

/// Something new that the level-up board shows.
struct LevelExhibit {
    enum class Kind { None, Picture, Fish, Cannon, Multiple };

    Kind kind = Kind::None;
    std::string_view picture;  ///< Of a plain picture or a cannon.
    int number = 0;            ///< The FishType, the WeaponCode or the multiple.
    float scale = 1;
    float anchorY = 0.5f;
};

/// What a level brings, beside its coins.
struct LevelReward {
    LevelExhibit content;
    LevelExhibit second;
    LevelUnlock unlock;
};

/// The last level with a reward of its own; all later ones bring a lucky box.
inline constexpr int kLastListedLevel = 53;

LevelReward levelReward(int level);
int levelCoinReward(int level);

}  // namespace lagoon
