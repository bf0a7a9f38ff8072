// A carrier's payment is credited at once or when the server has confirmed it. Until then its order stays
// in the save file, and is put to the server again on a fixed schedule.

#include "economy/products/PurchaseManager.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/UtilString.h"
#include "net/client/Endpoint.h"

namespace lagoon {
namespace {

// The order must match kPlatformNames, which is indexed by these numbers: 1 is Alipay and gives
// "alipay". The number is also saved in an order's "options", so renumbering would misread orders
// that are already stored.
enum class Platform { MobileMarket, Alipay, MobileGames, Unicom };
constexpr std::array<std::string_view, 4> kPlatformNames{"mmarket", "alipay", "cmgame", "unicom_app"};

/// The trade id of a purchase that needs no confirmation.
constexpr std::string_view kNonConsumable = "buy_non_consume_product";

constexpr float kFirstCheckSeconds = 1;
constexpr float kResumedCheckSeconds = 3;
constexpr int kQuickChecks = 20;
constexpr float kQuickCheckSeconds = 10;
constexpr int kMostChecks = 30;
constexpr float kSlowCheckSeconds = 30;

DataManager& hub() { return DataManager::sharedManager(); }

Dictionary orderAt(std::string_view key) { return hub().orderInfo[key].dictionary(); }

/// Empty when no order is pending.
std::string latestOrderKey() {
    const Dictionary latest = hub().getLatestOrder();
    return latest ? latest.begin()->key : "";
}

void say(std::string_view key) { GameHelper::showMessage(GameHelper::getStringByKey(key)); }

/// A result comes as the game returns from the payment screen, so its message waits a moment.
void saySoon(std::string_view key, float duration = 3) {
    GameHelper::showMessage(GameHelper::getStringByKey(key), duration, TextAlignment::Center, false, true,
                            0.1f);
}

// The order goes first: crediting may save, and a save that held both would pay twice after a crash.
void credit(const std::string& key, int count, const Dictionary& purchaseInfo) {
    // Read before the order is removed, because the index is found nowhere else here.
    const ProductIndex product{IntValueFromString(orderAt(key)["productIndex"])};
    hub().removeOrder(key);
    PurchaseManager::sharedManager().didReceiveProduct(product, count, purchaseInfo);
}

void creditConfirmed(const std::string& key, int count) {
    credit(key, count, orderAt(key)["purchase_info"].dictionary());
    say("validate_succeeded");
}

// Drops the order and turns to the latest of those that are left, so that one refused payment does
// not hold up the others.
void giveUp(const std::string& key) {
    hub().removeOrder(key);
    say("validate_failed");
    HttpManager::sharedManager().validateLastOrder();
}

Dictionary purchaseInfo(const std::string& key, int platform, std::string_view tradeId) {
    return {{"platform", kPlatformNames[platform]},
            {"order_id", orderAt(key)["orderID"].text()},
            {"order_type", "1"},
            {"trade_id", tradeId}};
}

// The wait depends on the checks counted so far: at 19 the next follows after 10 seconds, at 20
// after 30 seconds, and at 30 the order is given up.
void checkAgainOrGiveUp(const std::string& key) {
    const int checks = hub().getOrderValidateCount(key);
    if (checks >= kMostChecks) return giveUp(key);
    HttpManager::sharedManager().makeValidateLater(
        LongValueFromString(key), checks < kQuickChecks ? kQuickCheckSeconds : kSlowCheckSeconds);
}

void didReceiveReceipt(const std::string& key, const std::string& text) {
    // Two checks of one order can overlap. The reply that settles it removes the order, and a
    // later one stops here, which keeps the purchase from being credited twice.
    if (!orderAt(key)) return;
    GameHelper::hideMessage();
    const ServerReply reply(text);
    // Without an answer the order stays, for the next battle to ask again.
    if (!reply.root()) return say("validate_failed");

    const Value status = reply.data()["verify_status"];
    // The status counts only when the reply's code is 0 and the status is text. With code 0, "0"
    // means ask again and "1" means credit; a status of "2", a missing one or another code ends in
    // giveUp.
    const int verdict = reply.code() == 0 && status.isText() ? IntValueFromString(status) : -1;
    switch (verdict) {
        case 0: return checkAgainOrGiveUp(key);
        case 1: return creditConfirmed(key, IntValueFromString(orderAt(key)["count"]));
        default: return giveUp(key);
    }
}

void askForReceipt(const std::string& key, Platform platform) {
    const Dictionary order = orderAt(key);
    const auto callback = [key](const std::string& reply) { didReceiveReceipt(key, reply); };
    // A bill field without text is sent as the word "empty", so its place in the query is filled.
    const auto billed = [&](std::string_view field) {
        return order[field].text().empty() ? "empty" : order[field].text();
    };
    const std::string orderId = order["orderID"].text();
    const int productId = IntValueFromString(order["productUniqueId"]);

    if (platform == Platform::Alipay) {
        Endpoint{"receipt.php", "fh_id=%s&ac=getAliStatue&trade_no=%s&id=%d"}.call(callback, orderId,
                                                                                   productId);
    } else if (platform == Platform::Unicom) {
        Endpoint{"receipt.php", "fh_id=%s&trade_no=%s"}.call(callback, orderId);
    } else {
        // The values start at trade_no, as in the two calls above; none is passed here for fh_id.
        // This is the one query that carries the bill's own ids besides the order id.
        Endpoint{"receipt.php", "fh_id=%s&trade_no=%s&order_id=%s&trade_id=%s&order_type=%d&id=%d"}.call(
            callback, orderId, billed("mm_order_id"), billed("mm_trade_id"),
            IntValueFromString(order["mm_order_type"]), productId);
    }
}

}  // namespace

void HttpManager::validateResult(Text /*payCode*/, Text orderId, Text tradeId, int platformType) {
    validateResult(orderId, tradeId, platformType);
}

// Takes the result of a payment. If no confirmation is needed, the order with this id is credited
// at once; otherwise the bill is stored with the latest order and the first check is set off.
void HttpManager::validateResult(Text orderId, Text tradeId, int platformType) {
    Director::shared().resume();
    const std::string latest = latestOrderKey();
    if (!orderAt(latest)) return saySoon("validate_failed");
    // This has to come before purchaseInfo, which indexes kPlatformNames with the number
    // unchecked. Anything outside 0 to 3 drops the order without a message.
    if (platformType < 0 || platformType >= std::ssize(kPlatformNames)) return hub().removeOrder(latest);

    if (!PurchaseManager::needValidate() || UtilString::isStringEqual(tradeId, kNonConsumable)) {
        // The order is looked up by its id here, as it need not be the latest one.
        const std::string key = hub().getOrderKeyByOrderId(orderId);
        if (key.empty()) return saySoon("validate_failed");
        return credit(key, IntValueFromString(orderAt(key)["count"]),
                      purchaseInfo(key, platformType, tradeId));
    }

    GameHelper::hideLoading();
    // "options" marks the order as paid: makeValidateResult drops an order that lacks it. The bill
    // is saved before the server is asked, so a restart in between does not lose it.
    hub().appendBillInfo(latest, {{"mm_order_id", orderId},
                                  {"mm_trade_id", tradeId},
                                  {"mm_order_type", "1"},
                                  {"options", StringFromIntValue(platformType)},
                                  {"purchase_info", purchaseInfo(latest, platformType, tradeId)}});
    hub().saveGameData();
    // The bill is already saved at this point, so validateLastOrder can take the order up later.
    if (!hub().hasAccount()) return saySoon("sever_error");
    saySoon("being_now", 0);
    makeValidateLater(LongValueFromString(latest), kFirstCheckSeconds);
}

void HttpManager::validateLastOrder() {
    if (hub().orderInfo.empty() || !canReachServer()) return;
    const long key = LongValueFromString(latestOrderKey());
    // Negative keys must stop here. makeValidateLater hands them back to this method, and the two
    // would call each other without end.
    if (key >= 0) makeValidateLater(key, kResumedCheckSeconds);
}

void HttpManager::makeValidateLater(long orderKey, float seconds) {
    // A negative key stands for whichever order is the latest.
    if (orderKey < 0) return validateLastOrder();
    // The wait ends with the scene; the order then stays pending.
    if (const Ref<Scene> scene = Director::shared().runningScene()) {
        scene->after(seconds, [this, orderKey] { makeValidateResult(std::to_string(orderKey)); });
    }
}

void HttpManager::makeValidateResult(Text orderKey) {
    const std::string key(orderKey);
    const Dictionary order = orderAt(key);
    if (!order.contains("orderID")) return;
    // Counted before the request goes out, so a check that gets no reply also uses up one of the
    // 30.
    hub().addOrderValidateCount(key);
    // An order without a bill was never paid.
    if (!order.contains("options")) return hub().removeOrder(key);

    const Platform platform{IntValueFromString(order["options"])};
    const bool isCarrier = platform == Platform::MobileMarket || platform == Platform::Unicom;
    // These purchases are credited as one item without asking the server, whatever "count" the
    // order holds.
    if (isCarrier && order["mm_trade_id"].text() == kNonConsumable) return creditConfirmed(key, 1);
    askForReceipt(key, platform);
}

}  // namespace lagoon
