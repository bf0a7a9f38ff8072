#pragma once

#include "foundation/codes/WeaponCode.h"
#include "foundation/popups/GameSubLayer.h"

namespace lagoon {

/// The weapon screen: the player's cannons on a scrolling shelf, followed by those still locked. A tap puts
/// an owned cannon to work, or describes a locked one.
///
/// The info holds "newWeapon", the weapon table, and "NEED_BUY", whether locked cannons are shown.
class WeaponSystemLayer : public GameSubLayer {
public:
    static Ref<WeaponSystemLayer> create(GameSubLayerTag tag, const Dictionary& info, bool record);
    WeaponSystemLayer(GameSubLayerTag tag, const Dictionary& info, bool record);
    ~WeaponSystemLayer() override;

    /// `weapon` is an entry of the weapon table.
    void showNewWeaponDescribe(const Dictionary& weapon);
    /// Announces the candy cannon once, if the player has it.
    void showUnLockNewWeapon();
    void useCandyWeapon();
    void gotoVipLevel();

private:
    void addFrame();
    void upDateContentLayer();
    Ref<class WeaponCard> setMyWeaponIcon(const Dictionary& weapon);
    Ref<WeaponCard> setLockWeaponIcon(const Dictionary& weapon);

    void cannonButtonClicked(WeaponCode code);
    void infoButtonClicked(const Dictionary& weapon);
    void buyNewWeaponClicked(WeaponCode code);
    void weaponPurchaseSucceeded();
    void insufficentDiamond();
    void insufficentCoin();
    void closeButtonClicked();

    Array ownedWeapons_;
    Array lockedWeapons_;
    Ref<ScrollView> shelf_;
    Rect touchArea_;
    bool closing_ = false;
};

}  // namespace lagoon
