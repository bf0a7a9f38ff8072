#include "shell/NativeEntries.h"

#include "data/DataManager.h"
#include "economy/products/PurchaseManager.h"
#include "foundation/codes/Notifications.h"
#include "foundation/device/AndroidReturnController.h"
#include "foundation/device/UMengParameterLoader.h"
#include "foundation/helper/GameHelper.h"
#include "net/HttpManager.h"
#include "shell/GameApplication.h"

namespace lagoon::native {

void nativeInit(int width, int height) {
    if (Application::current()) {
        Director::shared().reloadGraphics();
        postNotification(notice::kGraphicsRestored);
        return;
    }
    Director::shared().setFrameSize({width, height});
    static Immortal<GameApplication> application;
    application->run();
}

void passAndroidID(const std::string& deviceId) { DataManager::sharedManager().setDeviceUniqueID(deviceId); }

void pauseGame() { Director::shared().pause(); }

void resumeGame() { Director::shared().resume(); }

bool shouldExitApp() { return AndroidReturnController::sharedController().shouldExitApp(); }

void pressedReturnKey() { AndroidReturnController::sharedController().pressedReturnKey(); }

std::string loadBaseUrl() {
    std::string url = UMengParameterLoader::load("KvGiftCodeUrl");
    logDebug("base_url:%s", url);
    return url;
}

std::string loadParam(const std::string& key) { return UMengParameterLoader::load(key); }

bool updateInWifiOnly() {
    const std::string setting = UMengParameterLoader::load("update_in_wifi_only");
    return setting.empty() || IntValueFromString(setting) == 1;
}

bool needForceUpdate(const std::string& version) { return GameHelper::isNeedFroceUpdataVersion(version); }

bool trySilentUpdate(const std::string& version) { return GameHelper::trySilentUpdate(version); }

int getChannelCode() { return GameHelper::AppChannelID.code; }

bool isPassTelecomReview() { return false; }

bool DEBUGLOGENABLED() { return false; }

void validateOrder(const std::string& productId, const std::string& tradeId, const std::string& resultCode,
                   const std::string& platform) {
    PurchaseManager::sharedManager().purchaseFinished(productId, tradeId, resultCode, platform);
}

void purchaseFinishedTelecom(const std::string& productId, const std::string& tradeId,
                             const std::string& resultCode, const std::string& platform) {
    PurchaseManager::sharedManager().purchaseFinished(productId, tradeId, resultCode, platform);
}

void purchaseFinishedHuaWei(const std::string& productId, const std::string& tradeId,
                            const std::string& resultCode, const std::string& platform,
                            const std::string& message) {
    PurchaseManager::sharedManager().purchaseFinished(productId, tradeId, resultCode, platform, message);
}

void didReceiveSkuDetails(const std::string& detailsJson) {
    PurchaseManager::sharedManager().didReceiveSkuDetails(detailsJson);
}

void UnityAdsPlayOver(int place) { PurchaseManager::sharedManager().didReceiveProductForAds(place); }

void validateOrder(const std::string& orderId, int platformType) {
    logDebug("调用 JNI  validateOrder : %s", orderId);
    HttpManager::sharedManager().validateResult(orderId, "", platformType);
}

void validateOrderMM(const std::string& payCode, const std::string& orderId, const std::string& tradeId,
                     int platformType) {
    logDebug("调用 JNI  validateOrder(paycode,order,trade,type) : %s,%s,%s,%d", payCode, orderId, tradeId,
             platformType);
    HttpManager::sharedManager().validateResult(payCode, orderId, tradeId, platformType);
}

void validateOrderUnicomApp(const std::string& payCode, const std::string& orderId,
                            const std::string& tradeId, int platformType) {
    HttpManager::sharedManager().validateResult(payCode, orderId, tradeId, platformType);
}

}  // namespace lagoon::native
