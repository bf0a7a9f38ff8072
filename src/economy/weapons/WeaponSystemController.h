#pragma once

#include <string>

#include "economy/products/ProductIndex.h"
#include "foundation/Prelude.h"
#include "foundation/codes/WeaponCode.h"

namespace lagoon {

/// Keeps the choice of cannon, and answers the cannon bar's weapon button: with the weapon screen or, while a
/// prop has the cannon, with a refusal.
class WeaponSystemController {
public:
    static WeaponSystemController& getInstance();

    WeaponCode getCurrentWeaponType() const { return currentWeaponType_; }
    /// Also stores it as the player's last weapon.
    void setCurrentWeaponType(WeaponCode code);
    bool isUsingNewWeapon() const { return currentWeaponType_ != WeaponCode::Basic; }

    /// Asks the cannon bar to load a cannon.
    static void requestWeapon(WeaponCode code);

    /// Whether the weapon screen may be entered and, if not, whether the player is told why.
    void enableEnterButton(bool enabled, bool notice);
    bool isShowWeaponLayer() const { return showWeaponLayer_; }
    void setShowWeaponLayer(bool shown) { showWeaponLayer_ = shown; }

    /// `product::kNone` and `WeaponCode::None` for whatever is not one of the six cannons on sale.
    static ProductIndex getProductIndexByCode(WeaponCode code);
    static WeaponCode getCodeByProductIndex(ProductIndex index);
    /// Empty for a code that the catalogue lacks.
    static std::string getWeaponImageName(WeaponCode code);

    void setWeaponInfo(Dictionary info) { weaponInfo_ = std::move(info); }
    /// Stores the "newWeapon" list of a server's reply.
    static void saveDataToLocal(const Dictionary& info);

private:
    friend class Immortal<WeaponSystemController>;
    WeaponSystemController();

    void weaponButtonDidClicked() const;
    static void updateRechargeSucceed();

    Owner observer_;
    Dictionary weaponInfo_;
    WeaponCode currentWeaponType_ = WeaponCode::Basic;
    bool showWeaponLayer_ = false;
    bool enterEnabled_ = true;
    bool busyNotice_ = true;
};

}  // namespace lagoon
