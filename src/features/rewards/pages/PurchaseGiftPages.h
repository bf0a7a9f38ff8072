#pragma once

#include "features/rewards/pages/RewardPage.h"

namespace lagoon {

/// Advertises the starter pack. The purchase manager knows what is in it, and grants it.
class NewUserGiftPage : public RewardPage {
public:
    explicit NewUserGiftPage(MenuItem::Handler onBuy);
};

/// Advertises the gift for a first purchase, and offers it once that has been made.
class FirstChargePage : public RewardPage {
public:
    FirstChargePage(MenuItem::Handler onCharge, MenuItem::Handler onReceive);
};

}  // namespace lagoon
