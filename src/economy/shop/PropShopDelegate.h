#pragma once

#include "foundation/codes/PropType.h"

namespace lagoon {

/// How the shop and the bag hand goods to the battle underneath them. `diamonds` is what the goods cost,
/// where the seller says so; nobody charges it again. The answers tell whether the battle took the goods,
/// which it only does when `use` is set.
class PropShopDelegate {
public:
    /// The delegate credits `coins` times `count`.
    virtual void changeCoinSucceeded(int coins, int count, int diamonds) = 0;
    virtual bool changeBaitSucceeded(int bait, int count, int diamonds, bool use) = 0;
    virtual bool propShopDidBuyEnergy(float energy, int diamonds, bool use) = 0;
    virtual bool willChangeProp(PropType prop, int count, int diamonds, bool use) = 0;
    virtual void propShopWillClose() = 0;
    /// The moment to enable whatever was loaded meanwhile.
    virtual void propShopDidClose() = 0;

protected:
    ~PropShopDelegate() = default;
};

}  // namespace lagoon
