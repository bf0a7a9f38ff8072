/*
 * Asks the store for a purchase or an advert over the battle, with the store setting put to "ask"
 * before the request goes out, so that the request is made under that setting.
 */
#include "drive/Registry.h"
#include "economy/products/PurchaseManager.h"
#include "foundation/helper/GameHelper.h"
#include "platform/Settings.h"

namespace lagoon {
namespace {

void askTheStore(Driver& driver, void (*request)()) {
    driver.showScreen("battle");
    platform::Settings::current().store = "ask";
    request();
    driver.wait(0.2f);
}

void buyCoins() {
    PurchaseManager::sharedManager().makePurchase(product::kFirstCoins, 1, "", PaymentMethod{});
}

const Screens kScreens{
    {"store-purchase", [](Driver& driver) { askTheStore(driver, buyCoins); }},
    {"store-advert", [](Driver& driver) { askTheStore(driver, [] { GameHelper::showUnityAds(2); }); }},
};

}  // namespace
}  // namespace lagoon
