#pragma once

#include "foundation/Prelude.h"
#include "foundation/codes/SuperWeaponType.h"

namespace lagoon {

/// Whose catch it is, in a duel.
enum class CapturedFishType { Own, Opponent };

/// Hears from the bottom bar. A fired `weapon` carries its SuperWeaponType as its tag; it is the weapon's
/// picture, or for the shark its GameFish. `trial` is the argument that the shot was fired with.
class GameBottomLayerDelegate {
public:
    virtual ~GameBottomLayerDelegate() = default;

    /// The shark has entered the water.
    virtual void bottomLayerSuperWeaponWillFire(Node& /*weapon*/, bool /*trial*/) {}
    /// A torpedo, net or tide has arrived, or the shark is now steered by the player.
    virtual void bottomLayerSuperWeaponFired(Node& /*weapon*/, bool /*trial*/) {}
    /// A torpedo has arrived in a duel.
    virtual void bottomLayerSuperWeaponFired(Node& /*weapon*/, CapturedFishType /*side*/) {}
    /// A super weapon was chosen and is about to be armed.
    virtual void SuperWeaponDidClickWithIndex(SuperWeaponType /*type*/) {}
    /// A super weapon that the player does not own was chosen.
    virtual void showSuperWeaponBuyLayerWithType(SuperWeaponType /*type*/, float /*delay*/) {}
    /// A free trial shot is being fired.
    virtual void experienceSuperWeaponIsOver(SuperWeaponType /*type*/) {}
    /// The guided shot was fired.
    virtual void teachisOver() {}
    virtual void bottomLayerEnergyBarDidClick() {}

    virtual void bottomLayerCannonLevelDidChange(int /*level*/) {}
    /// The plus or the minus button has switched the weapon.
    virtual void bottomLayerCannonLevelDidFinish() {}
    /// A weapon was put on the cannon from outside, and not for the first time.
    virtual void useNewWeapon() {}

    virtual void bottomLayerPropShopClicked(const Dictionary& /*info*/) {}
    virtual void bottomLayerPurchaseClicked(const Dictionary& /*info*/) {}
    virtual void bottomLayerBagClicked(const Dictionary& /*info*/) {}
    virtual void lowCoinWarningClicked() {}
};

}  // namespace lagoon
