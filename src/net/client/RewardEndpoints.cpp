// The calls by which the server would run rewards, the shop and broadcasts. No screen uses them at present.

#include "data/DataManager.h"
#include "economy/offers/SpecialOffer.h"
#include "foundation/helper/GameHelper.h"
#include "net/client/Endpoint.h"

namespace lagoon {

// Rewards

void HttpManager::getDailyMissionContentData(HttpCallback callback) {
    Endpoint{"dayTask.php", "fh_id=%s&ac=getList"}.call(callback);
}

void HttpManager::getDailyMissionRewardData(HttpCallback callback) {
    Endpoint{"dayTask.php", "fh_id=%s&ac=getAwardConfig"}.call(callback);
}

// The id of the reward travels under the name type, which in finishOneMission carries the name of
// a mission instead.
void HttpManager::getDailyMissionRewardById(int rewardId, HttpCallback callback) {
    Endpoint{"dayTask.php", "fh_id=%s&ac=award&type=%d"}.call(callback, rewardId);
}

// The value is accepted but not sent; the server learns only which mission was finished.
void HttpManager::finishOneMission(Text missionName, int /*value*/, HttpCallback callback) {
    Endpoint{"dayTask.php", "fh_id=%s&ac=taskFinish&type=%s"}.call(callback, missionName);
}

void HttpManager::getRewardsData(HttpCallback callback) {
    Endpoint{"activity.php", "fh_id=%s&ac=receive_online_gift", kWithLoading}.call(callback);
}

// Adds an online gift of the given sub_type, whereas getRewardsData receives one and names no
// type.
void HttpManager::addOnlineRewardsData(int subType, HttpCallback callback) {
    Endpoint{"activity.php", "fh_id=%s&ac=add_online_gift&sub_type=%d", kWithLoading}.call(callback, subType);
}

void HttpManager::getBadgeLotteryInfo(HttpCallback callback) {
    Endpoint{"lottery.php", "fh_id=%s&ac=list&type=wheel&max=8&num=3", kWithLoading}.call(callback);
}

// Sends ac=inc, although the method's name speaks of reducing: the request reports one more turn
// and carries no number.
void HttpManager::reduceBadgeLotteryTimes(HttpCallback callback) {
    Endpoint{"lottery.php", "fh_id=%s&ac=inc&type=wheel", kWithLoading}.call(callback);
}

// Sends six badge values, scaled to whole numbers. With fewer than six values nothing is sent and
// the callback is not called.
void HttpManager::updataBadgeChange(HttpCallback callback) {
    constexpr int kItems = 6;
    const Array values = DataManager::sharedManager().valueOfBadgeChangedItem();
    if (values.size() < kItems) return;
    // Items are counted from 1, hence the step back by one. The cast cuts the fraction off: a
    // value of 3 with factor 0.5 gives 1.5 and is sent as 1, and 2.5 with factor 20 is sent as 50.
    const auto scaled = [&](int item, float factor) {
        return static_cast<long>(floatValueFromString(values[item - 1]) * factor);
    };
    // The query does not follow the order of the items: blue_whale takes item 6 and ex_energy
    // takes item 2. Each factor belongs to its item, so the two must be moved together.
    Endpoint{"badge.php",
             "fh_id=%s&ac=sync_user_badges_x&white_whale=%d&blue_whale=%d&gold_whale=%d&ex_exp=%d&ex_gold=%d&"
             "ex_energy=%d"}
        .call(callback, scaled(1, 0.5f), scaled(6, 20), scaled(3, 20), scaled(4, 20), scaled(5, 0.5f),
              scaled(2, 20));
}

// Shop

void HttpManager::buyNewWeapon(int weaponCode, HttpCallback callback) {
    Endpoint{"newWeapon.php", "fh_id=%s&ac=addWeapon&weaponId=%d", kWithLoading}.call(callback, weaponCode);
}

void HttpManager::updateDiscountGoods(HttpCallback callback) {
    Endpoint{"shop.php", "fh_id=%s&ac=get_goods_list&type=activity"}.call(callback);
}

// The count is not sent; num is the number that reaches the server. The goods id is copied into a
// string of its own, so the call does not depend on the caller's text staying alive.
void HttpManager::createOrderID(int /*count*/, Text goodsId, int num, HttpCallback callback) {
    Endpoint{"get_trade_no.php", "fh_id=%s&goods_id=%s&num=%d"}.callWithNewAccount(callback,
                                                                                   std::string(goodsId), num);
}

void HttpManager::validateIAP(Text orderId, Text receipt, Text transactionId, bool restore,
                              HttpCallback callback) {
    // The receipt is missing from this query because it is added only after signing. The bool
    // fills a %d and so arrives as 1 or 0.
    const Endpoint endpoint{"receipt.php", "fh_id=%s&order_id=%s&transaction_id=%s&restore=%d"};
    // Without a query there is no request, and the callback is not called either.
    if (const std::optional<std::string> query = endpoint.queryFor(orderId, transactionId, restore)) {
        // The signature covers the order, the transaction and the restore flag, but not the
        // receipt. queryValue prepares the receipt, since it is joined on by formatText as plain
        // text.
        request(formatText("%s&receipt=%s", signURL(endpoint.script, *query), queryValue(receipt)),
                std::move(callback));
    }
}

void HttpManager::updateSpecialOfferFlag() {
    // Cleared before asking, so the flag stays false while the answer is on its way and if none
    // comes. Only a rule of exactly "temp" sets it again.
    SpecialOffer::s_bDebugSpecialOfferFlagOK = false;
    Endpoint{"get_special_offer_rule.php", "fh_id=%s"}.call([](const std::string& reply) {
        if (ServerReply(reply).data()["rule"].text() == "temp")
            SpecialOffer::s_bDebugSpecialOfferFlagOK = true;
    });
}

// Broadcasts and the player

bool HttpManager::requestBroadcastData(bool isLogin, HttpCallback callback) {
    // Only two languages are asked for: every setting other than Chinese gets the English notices.
    const Text language = GameHelper::isChinese() ? "cn" : "en";
    return Endpoint{"notice.php", "fh_id=%s&ac=get_notice&lan=%s&is_login=%d"}.call(callback, language,
                                                                                    isLogin);
}

void HttpManager::uploadRewardData(Text type, Text itemClass, Text id, Text num, HttpCallback callback) {
    Endpoint{"notice.php", "fh_id=%s&ac=send_notice&type=%s&class=%s&id=%s&num=%s"}.call(callback, type,
                                                                                         itemClass, id, num);
}

void HttpManager::updateUserTitleStatus(HttpCallback callback) {
    Endpoint{"user_title.php", "fh_id=%s&ac=status"}.call(callback);
}

void HttpManager::refreshUserControl(HttpCallback callback) {
    Endpoint{"amend.php", "fh_id=%s&type=level"}.call(callback);
}

// The device is named by its own id, as in checkServerFishID: the installation's unique id is also the
// save file's key, and leaves the machine never.
void HttpManager::createVarneNewUser(HttpCallback callback) {
    // There is no fh_id in this query, so it does not go through an Endpoint, whose queries here
    // all begin with one. It is signed and sent directly instead.
    const std::string query =
        formatQuery("uuid=%s&isNewUser=1&channel_id=%d&user_id=123467",
                    DataManager::sharedManager().getDeviceUniqueID(), GameHelper::AppChannelID.code);
    request(signURL("request_code.php", query), std::move(callback));
}

}  // namespace lagoon
