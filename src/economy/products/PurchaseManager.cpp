/*
 * Takes a purchase from the order to the delivered goods. `makePurchase` pauses the game and hands
 * the order to the Android activity; `purchaseFinished` resumes it, reads the result and schedules
 * the delivery. Paid products and advert rewards meet in `didReceiveProduct`, which does the
 * bookkeeping, calls `deliver` and saves. The remaining methods refresh the product table and ask
 * the server whether Alipay is open.
 */
#include "economy/products/PurchaseManager.h"

#include "data/DataManager.h"
#include "economy/products/Delivery.h"
#include "features/rewards/GetRewardController.h"
#include "foundation/codes/Notifications.h"
#include "foundation/device/UMengParameterLoader.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/ValueText.h"
#include "net/HttpManager.h"
#include "net/ServerReply.h"
#include "platform/Activity.h"
#include "platform/Analytics.h"

namespace lagoon {
namespace {

// The signature has to match the Java method and the argument list in `makePurchase`, in type and
// order: text, number, four texts, number, text.
constexpr platform::Method kBuyProduct{
    "buyProduct",
    "(Ljava/lang/String;ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
    "ILjava/lang/String;)V"};
constexpr platform::Method kCheckAllPays{"checkAllPays", "()V"};

// Lets the game come back to the front before it shows a result.
constexpr float kResultDelaySeconds = 0.1f;
constexpr int kAlipayPlatform = 1;

// What the payment side gets as the customer depends on the service: Telecom receives the
// product's alias, `UnicomAccount` the player's id, and the others a fixed text.
std::string customerOf(ProductIndex index, PaymentMethod method) {
    if (method == PaymentMethod::Telecom) return ProductTable::getProductAlias(index);
    if (method != PaymentMethod::UnicomAccount) return "no_user";
    const DataManager& data = DataManager::sharedManager();
    return data.hasAccount() ? data.getFishID() : "unknown_customer";
}

// The analytics service numbers the payment services in its own way.
int analyticsSourceOf(PaymentMethod method) {
    switch (method) {
        case PaymentMethod::Alipay: return 2;
        case PaymentMethod::ChinaMobile:
        case PaymentMethod::ChinaMobileMarket: return 5;
        case PaymentMethod::UnicomAccount:
        case PaymentMethod::Unicom: return 6;
        case PaymentMethod::Telecom: return 7;
        case PaymentMethod::Huawei: return 8;
        // Services without a number of their own here keep ours, so `Store` is reported as 16.
        default: return static_cast<int>(method);
    }
}

std::string failureText(std::string_view fromStore) {
    if (!fromStore.empty()) return std::string(fromStore);
    return GameHelper::isChinese() ? "购买失败" : "Purchase failed";
}

}  // namespace

PurchaseManager& PurchaseManager::sharedManager() {
    static Immortal<PurchaseManager> manager;
    return *manager;
}

void PurchaseManager::makePurchase(ProductIndex index, int quantity, std::string_view description,
                                   PaymentMethod method, std::string_view extra) {
    // Has to come before the pause: without the Java method no result would arrive to resume the
    // game.
    if (!platform::Activity::current().has(kBuyProduct)) return;
    // The total travels as text with two decimals: 2 pieces at 6 make "12.00".
    const std::string total = formatText("%.2f", getProductPrice(index) * static_cast<float>(quantity));
    Director::shared().pause();
    const bool sent = platform::call(
        kBuyProduct, {getProductID(index), quantity, std::string(extra), total, getProductName(index),
                      std::string(description), static_cast<int>(method), customerOf(index, method)});
    // No result will come for a call that threw.
    if (!sent) Director::shared().resume();
}

void PurchaseManager::purchaseFinished(std::string_view storeId, std::string_view tradeId,
                                       std::string_view code, std::string_view platform,
                                       std::string_view /*message*/) {
    // Undoes the pause of `makePurchase` and so runs for every result, including 0, which has no
    // other effect.
    Director::shared().resume();
    // Positive means paid, negative failed.
    const int result = IntValueFromString(code);
    if (result < 0) {
        // For a failed purchase `platform` holds the text to show. It is turned into a string now,
        // because the view may no longer be valid when the delay is over.
        deliveries_.after(kResultDelaySeconds, [text = failureText(platform)] {
            if (Director::shared().runningScene()) GameHelper::showMessage(text);
        });
    }
    if (result <= 0) return;

    // Recorded before the lookup, so a payment for an unknown identifier leaves a trace too.
    DataManager::sharedManager().purchase.appendOnePurchaseRecord(storeId, platform);
    // `getProductIndex` won't do here: it answers 0 for an unknown identifier, and that is the
    // first diamond pack.
    const std::optional<ProductIndex> index = findProduct(storeId);
    if (!index) {
        logError("The store reported a payment for \"%s\", which is no product of ours", storeId);
        return;
    }
    const Dictionary info{
        {"order_id", storeId}, {"trade_id", tradeId}, {"order_type", "1"}, {"platform", platform}};
    deliveries_.after(kResultDelaySeconds, [this, index, info] { didReceiveProduct(*index, 1, info); });
}

void PurchaseManager::didReceiveProduct(ProductIndex index, int quantity, const Dictionary& purchaseInfo) {
    if (!product::isValid(index)) return;
    // A copy, so the analytics, the delivery and the activity all work with the same row even if
    // the table changes in between.
    const ProductInfo row = getProductInfo(index);
    DataManager& data = DataManager::sharedManager();
    data.purchase.retOpenPurchaseNumber();
    data.userDefault.setValueForKey(kHasPaidKey, true);
    // An advert's reward comes without purchase info and leaves the purchase time as it was.
    if (purchaseInfo) GameHelper::savePurchaseTime();
    GetRewardController::getSingleActivityInfo(ActivityType::Charge);
    platform::Analytics::pay(row.price, analyticsSourceOf(row.buyWay), row.name, quantity, row.price);

    deliver({index, row, quantity, purchaseInfo});

    data.runActivity.madePurchase(row.price);
    postNotification(notice::kFinishPurchaseMade);
    // Paid goods don't wait for the save tick.
    data.saveGameData();
}

void PurchaseManager::didReceiveProductForAds(int kind) {
    // An advert's reward is delivered as a product in a quantity of one, with no order attached.
    const auto credit = [this](ProductIndex index) { didReceiveProduct(index, 1, Dictionary::none()); };
    switch (AdvertPlace{kind}) {
        case AdvertPlace::Diamonds: return credit(product::kAdvertDiamonds);
        case AdvertPlace::Coins: return credit(product::kAdvertCoins);
        // The wheel's spin is no product, so it bypasses `didReceiveProduct` and has to save for
        // itself.
        case AdvertPlace::BadgeWheel: return putBySpin();
        case AdvertPlace::Lottery: return credit(product::kAdvertDraw);
    }
}

// The wheel may be gone, or the game may die while it turns: the spin waits in the save until it is played.
void PurchaseManager::putBySpin() {
    DataManager& data = DataManager::sharedManager();
    // The order matters: the spin is counted and saved before the notification, so a wheel that
    // reacts at once finds it.
    data.luckyDraw.addPaidSpin();
    data.saveGameData();
    postNotification(notice::kUnityAdsPlayOver);
}

bool PurchaseManager::needValidate() { return UMengParameterLoader::loadInt("3EB83C56E1BF4099") == 0; }

bool PurchaseManager::isBigPriceProductVisible() {
    return BoolValueFromString(UMengParameterLoader::load("big_price_product_visible"));
}

void PurchaseManager::updateProductData() {
    HttpManager::sharedManager().updateProductData([this](const std::string& reply) {
        // A reply without a list leaves the current products in place.
        if (const Array list = ServerReply(reply).data()["list"].array()) replaceProducts(list);
    });
}

void PurchaseManager::checkAllPays() { platform::call(kCheckAllPays); }

bool PurchaseManager::isAlipayEnabled() {
    // The flag is set before the request goes out, so repeated calls send no second one until
    // `resetInstance`. The return value is what is known at that moment, false until a reply says
    // otherwise; callers should ask again later instead of keeping the first answer.
    if (!std::exchange(alipayAsked_, true)) {
        HttpManager::sharedManager().updatePurchaseMethod([this](const std::string& text) {
            const ServerReply reply(text);
            // A reply that is not legal changes nothing.
            if (reply.isLegal()) alipayEnabled_ = IntValueFromString(reply.data()["is_open"]) == 1;
        });
    }
    return alipayEnabled_;
}

// Forgets the Alipay answer, so that the next `isAlipayEnabled` asks the server anew. The products
// and the scheduled deliveries are not touched.
void PurchaseManager::resetInstance() {
    alipayEnabled_ = false;
    alipayAsked_ = false;
}

// Alipay has no entry of its own on this platform; it is reached as a method of `makePurchase`.
void PurchaseManager::makeAlipayPurchase(ProductIndex index) const {
    logDebug("No direct Alipay order for %s at %.2f", getProductName(index), getProductPrice(index));
}

// Success credits nothing here; it only passes the order to the server for validation. A failed
// order is removed from the player's data.
void PurchaseManager::alipayPurchaseFinished(bool success, std::string_view orderId) {
    if (success) {
        HttpManager::sharedManager().validateResult(orderId, "", kAlipayPlatform);
    } else {
        DataManager::sharedManager().removeOrderByOrder(orderId);
    }
}

}  // namespace lagoon
