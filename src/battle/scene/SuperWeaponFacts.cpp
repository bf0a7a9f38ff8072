/*
 * Maps a player level to the super weapon it unlocks by searching the weapons in their listed
 * order.
 */
#include "battle/scene/SuperWeaponFacts.h"

#include "foundation/helper/GameHelper.h"

namespace lagoon {

SuperWeaponType superWeaponOfLevel(int level) {
    for (SuperWeaponType type : kSuperWeapons) {
        // The first match wins should two weapons share a level.
        if (GameHelper::levelToUnlockContent(factsOf(type).content) == level) return type;
    }
    return SuperWeaponType::None;
}

}  // namespace lagoon
