/*
 * Holds the chosen cannon, opens the weapon screen on request and follows up a recharge. When
 * "weapon_charge_succeeded" arrives, updateRechargeSucceed asks the server for the account of the
 * cannon in BuyWeaponLayer::s_nWeaponCode; didReceiveWeaponAccount then records a purchase if the
 * price is reached, and posts the notices that refresh the panels. The subscriptions are made in
 * the constructor, so nothing is answered before the first call of getInstance.
 */
#include "economy/weapons/WeaponSystemController.h"

#include <algorithm>

#include "data/DataManager.h"
#include "economy/props/PropController.h"
#include "economy/weapons/BuyWeaponLayer.h"
#include "economy/weapons/CannonsOnSale.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/ValueText.h"
#include "net/HttpManager.h"
#include "net/ServerReply.h"

namespace lagoon {
namespace {

void didReceiveWeaponAccount(const std::string& text) {
    const ServerReply reply(text);
    if (!reply.isLegal()) return;
    // Paying too much counts as well: with a price of 100, both 100 and 120 complete the purchase,
    // while 90 does not.
    if (IntValueFromString(reply.data()["consume"]) >= IntValueFromString(reply.data()["price"])) {
        DataManager::sharedManager().setNewWeaponPurchased(
            WeaponSystemController::getProductIndexByCode(BuyWeaponLayer::s_nWeaponCode));
    }
    // Must follow the purchase record above, because the weapon screen rebuilds its shelf from the
    // stored data on this notice.
    postNotification(notice::kWeaponPurchaseSucceeded);
    // Sends the whole reply, since BuyWeaponLayer looks up "data" in it itself.
    postNotification(notice::kUpdateWeaponCharge, reply.root());
}

}  // namespace

WeaponSystemController& WeaponSystemController::getInstance() {
    static Immortal<WeaponSystemController> controller;
    return *controller;
}

WeaponSystemController::WeaponSystemController() {
    observer_.observe(notice::kWeaponButtonClicked, [this] { weaponButtonDidClicked(); });
    observer_.observe("weapon_charge_succeeded", [] { updateRechargeSucceed(); });
}

void WeaponSystemController::setCurrentWeaponType(WeaponCode code) {
    currentWeaponType_ = code;
    // The choice lives in two places, so change it through this setter to keep them equal.
    DataManager::sharedManager().newWeapon.setLastWeaponType(code);
}

void WeaponSystemController::requestWeapon(WeaponCode code) {
    postNotification(notice::kUseNewWeapon, Dictionary{{"code", StringFromIntValue(static_cast<int>(code))}});
}

void WeaponSystemController::enableEnterButton(bool enabled, bool notice) {
    enterEnabled_ = enabled;
    busyNotice_ = notice;
}

ProductIndex WeaponSystemController::getProductIndexByCode(WeaponCode code) {
    // Compares the code of each row: Venom finds the row with product 27.
    const auto found = std::ranges::find(kCannonsOnSale, code, &CannonOnSale::code);
    return found == kCannonsOnSale.end() ? product::kNone : found->product;
}

WeaponCode WeaponSystemController::getCodeByProductIndex(ProductIndex index) {
    // The same search the other way, 27 giving Venom; it needs each product to stand in one row
    // only.
    const auto found = std::ranges::find(kCannonsOnSale, index, &CannonOnSale::product);
    return found == kCannonsOnSale.end() ? WeaponCode::None : found->code;
}

std::string WeaponSystemController::getWeaponImageName(WeaponCode code) {
    return PropController::getPropIcon("new_weapon", static_cast<int>(code));
}

void WeaponSystemController::saveDataToLocal(const Dictionary& info) {
    // A reply without the list leaves the stored table as it was.
    if (const Array weapons = info["newWeapon"].array())
        DataManager::sharedManager().newWeapon.setNewWeaponData(weapons);
}

void WeaponSystemController::weaponButtonDidClicked() const {
    if (!enterEnabled_) {
        if (busyNotice_) GameHelper::showMessage("正在使用道具，暂时不能切换大炮类型~");
    } else if (const Array weapons = DataManager::sharedManager().newWeapon.getNewWeaponData()) {
        postNotification(notice::kOpenNewWeaponLayer, Dictionary{{"newWeapon", weapons}});
    }
}

void WeaponSystemController::updateRechargeSucceed() {
    GameHelper::showMessage("正在更新数据，请稍等!");
    HttpManager::sharedManager().getBuyWeaponInfo(static_cast<int>(BuyWeaponLayer::s_nWeaponCode),
                                                  didReceiveWeaponAccount);
}

}  // namespace lagoon
