#pragma once

#include "economy/weapons/WeaponEntry.h"
#include "engine/ui/ScrollView.h"
#include "foundation/popups/GameSubLayer.h"

namespace lagoon {

class WeaponCard;

/// The weapon screen: the player's cannons on a scrolling shelf, followed by those still locked. A tap puts
/// an owned cannon to work, or describes a locked one.
///
/// The info holds "newWeapon", the weapon table, and "NEED_BUY", whether locked cannons are shown.
class WeaponSystemLayer : public GameSubLayer {
public:
    static Ref<WeaponSystemLayer> create(GameSubLayerTag tag, const Dictionary& info, bool record);
    WeaponSystemLayer(GameSubLayerTag tag, const Dictionary& info, bool record);
    ~WeaponSystemLayer() override;

    void showNewWeaponDescribe(const WeaponEntry& weapon);
    /// Announces the candy cannon once, if the player has it.
    void showUnLockNewWeapon();
    void useCandyWeapon();
    void gotoVipLevel();

private:
    void addFrame();
    /// Fills the shelf with the owned cannons and the locked ones of `table`.
    void upDateContentLayer(const Array& table);
    Ref<WeaponCard> addCard(const WeaponEntry& weapon);
    void setMyWeaponIcon(const WeaponEntry& weapon);
    void setLockWeaponIcon(const WeaponEntry& weapon);

    void cannonButtonClicked(const WeaponEntry& weapon);
    void infoButtonClicked(const WeaponEntry& weapon) { showNewWeaponDescribe(weapon); }
    void buyNewWeaponClicked(WeaponCode code);
    void weaponPurchaseSucceeded();
    void insufficentDiamond() { leaveForShop(0); }
    void insufficentCoin() { leaveForShop(1); }
    void leaveForShop(int page);
    void closeButtonClicked();

    Ref<ScrollView> shelf_;
    Rect touchArea_;
};

}  // namespace lagoon
