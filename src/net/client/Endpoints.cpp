/*
 * Gives the game's server calls their script, query and options, and answers activity and gift
 * questions from local data. Most calls go through Endpoint, which puts the account id first in
 * the query and drops the callback when there is no account. Calls that can do without a stored
 * account build and sign their query themselves.
 */
#include "foundation/helper/GameHelper.h"
#include "net/client/Endpoint.h"

namespace lagoon {
namespace {

void answer(const HttpCallback& callback, const std::string& reply) {
    if (callback) callback(reply);
}

DataClassRunActivity& activities() { return DataManager::sharedManager().runActivity; }

}  // namespace

// Answered on the device

void HttpManager::getActivityInfo(Text name, const HttpCallback& callback, bool /*unused*/) {
    // This name gets no answer at all, so a caller must not wait for the callback.
    if (name == "giftOnline") return;
    if (name == "specialOffers") return answer(callback, activities().getSpecialOfferInfo());
    answer(callback, activities().getActivityInfo(ActivityType{GameHelper::getActvityTypeByName(name)}));
}

void HttpManager::receiveGift(Text activityKey, Text giftId, const HttpCallback& callback) {
    answer(callback, activities().receiveActivityGift(activityKey, giftId));
}

void HttpManager::receiveSpecialRightGift(Text subType, const HttpCallback& callback) {
    // The gift id is the last character of the subtype: "card2" gives "2". The test for empty
    // keeps size() - 1 from wrapping round to a huge offset, at which substr would throw.
    receiveGift("prerogativeCard", subType.substr(subType.empty() ? 0 : subType.size() - 1), callback);
}

void HttpManager::addSpecialOffer(Text group, const HttpCallback& callback) {
    answer(callback, activities().addSpecialOffersGoods(group));
}

// The account

void HttpManager::checkServerFishID(Text userId, HttpCallback callback) {
    // Built without Endpoint, which would send nothing here: this is the call that asks for an
    // account, so there may be none yet.
    const std::string query =
        formatQuery("uuid=%s&isNewUser=1&channel_id=%d&user_id=%s",
                    DataManager::sharedManager().getDeviceUniqueID(), GameHelper::AppChannelID.code, userId);
    request(signURL("request_code.php", query, false), std::move(callback), kUngated);
}

void HttpManager::loginCheck(Text loginHash, HttpCallback callback) {
    // Ungated because this call is itself the kick-out check, and checking before it would lead
    // back here. Without an account the callback is dropped, and with it the action that
    // checkKickOut() holds.
    Endpoint{"server.php", "fh_id=%s&ac=check_login&login_hash=%s", kUngated}.call(callback, loginHash);
}

void HttpManager::updateUserName(Text name, HttpCallback callback) {
    // The name is escaped on its way into the query: "a&b" travels as "a%26b" and cannot start
    // another parameter.
    Endpoint{"userName.php", "fh_id=%s&name=%s"}.call(callback, name);
}

void HttpManager::downLoadFileYesOrNo(Text accountId, HttpCallback callback) {
    // Returns without calling back, as Endpoint does when it has no account.
    if (accountId.empty()) return;
    request(signURL("userData.php", formatQuery("fh_id=%s&type=getLastTime", accountId)),
            std::move(callback));
}

// Gifts, shop and rankings

void HttpManager::exchangeGive(Text code, HttpCallback callback) {
    Endpoint{"compensate.php", "fh_id=%s&ac=useExchangeCode&code=%s"}.call(callback, code);
}

void HttpManager::submitGiftCode(Text code, HttpCallback callback) {
    Endpoint{"submit_code.php", "fh_id=%s&gift_code=%s", kModal}.call(callback, code);
}

void HttpManager::fetionGetShareGift(HttpCallback callback) {
    Endpoint{"friendGift.php", "fh_id=%s&ac=get_share_gift"}.call(callback);
}

void HttpManager::getBuyWeaponInfo(int weaponCode, HttpCallback callback) {
    // The values given to call() fill the format after the account id, so weaponCode belongs to %d
    // and not to the first %s.
    Endpoint{"newWeapon.php", "fh_id=%s&ac=getConsume&weaponId=%d", kWithLoading}.call(callback, weaponCode);
}

void HttpManager::getNewWeaponInfo(HttpCallback callback, bool showLoading) {
    Endpoint{"newWeapon.php", "fh_id=%s&ac=gerUserWeaponNew", {.showLoading = showLoading}}.call(callback);
}

void HttpManager::updateProductData(HttpCallback callback) {
    // Without an account this asks for one and then sends, where call() would give up. The query
    // is filled again on the second try and so picks up the new id.
    Endpoint{"shop.php", "fh_id=%s&ac=get_new_purchase_config"}.callWithNewAccount(callback);
}

void HttpManager::updateTimerGoods(HttpCallback callback) {
    Endpoint{"shop.php", "fh_id=%s&ac=get_goods_list&type=time_limit"}.call(callback);
}

void HttpManager::updatePurchaseMethod(HttpCallback callback) {
    Endpoint{"checkaliisopen.php", "fh_id=%s"}.call(callback);
}

void HttpManager::updateGetSpecialRewards(HttpCallback callback) {
    Endpoint{"fight.php", "fh_id=%s&ac=get_special_rewards"}.call(callback);
}

void HttpManager::getChallengeRanks(int challengeType, HttpCallback callback) {
    // challengeType is copied for the second try, which may come long after this function has
    // returned.
    Endpoint{"challenge_rank.php", "fh_id=%s&ac=list&challenge_type=%d"}.callWithNewAccount(callback,
                                                                                            challengeType);
}

}  // namespace lagoon
