#pragma once

#include "foundation/codes/WeaponCode.h"
#include "foundation/popups/GameSubLayer.h"

namespace lagoon {

class PaymentBar;

/// The panel through which a cannon is earned in instalments: the server adds each payment to the cannon's
/// account, and the cannon is the player's once that reaches its price.
///
/// The info holds "weaponId", "price" and "consume" (what is paid so far), and "unitPrice", up to five
/// amounts.
class BuyWeaponLayer : public GameSubLayer {
public:
    /// The cannon of the panel last opened.
    static inline WeaponCode s_nWeaponCode = WeaponCode::None;

    static Ref<BuyWeaponLayer> create(GameSubLayerTag tag, const Dictionary& info, bool record);
    BuyWeaponLayer(GameSubLayerTag tag, const Dictionary& info, bool record);

private:
    std::string weaponName() const;
    void setUpDisplay(const Array& amounts);
    void addCannon();
    void addAmountButtons(const Array& amounts);
    void updateWeaponCharge(const Value& reply);
    void setChargeLabel(int price, int paid);
    void setProgressVaule(int paid, int price, bool animate);
    void buyMenuClicked();
    void buyAlipayMenuClicked() { sell(true); }
    void sell(bool alipay);
    void closeClicked();

    WeaponCode weapon_;
    Ref<PaymentBar> progress_;
    bool busy_ = false;
};

}  // namespace lagoon
