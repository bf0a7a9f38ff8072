/*
 * Carries each call of the Java host to the game object that answers it. Calls that change the
 * game become closures which run at once on the launching thread, or before any launch, and are
 * otherwise posted to it. Store results and confirmed orders take a stricter path that also holds
 * them back until the save is loaded. Questions that need an answer run directly on the calling
 * thread. All of this rests on one shared value, the launching thread's id, which the first
 * nativeInit sets before the application runs.
 */
#include "shell/NativeEntries.h"

#include <atomic>
#include <thread>

#include "data/DataManager.h"
#include "economy/products/PurchaseManager.h"
#include "engine/core/Threads.h"
#include "foundation/codes/Notifications.h"
#include "foundation/device/AndroidReturnController.h"
#include "foundation/device/UMengParameterLoader.h"
#include "foundation/helper/GameHelper.h"
#include "net/HttpManager.h"
#include "shell/GameApplication.h"

namespace lagoon::native {
namespace {

using Work = std::function<void()>;

/// The thread that launched the game; before the launch, no thread.
std::atomic<std::thread::id> mainThread;

// False before the launch as well, so early work runs where it is called. The id is read once, so
// that both comparisons see the same value.
bool isAnotherThread() {
    const std::thread::id launcher = mainThread;
    return launcher != std::thread::id() && launcher != std::this_thread::get_id();
}

// On the launching thread the work is done when this returns. From another thread it may still be
// waiting, so nothing can be returned from it.
void onMainThread(Work work) { isAnotherThread() ? runOnMainThread(std::move(work)) : work(); }

/// A store may report the last session's payment while the logo still shows. Whatever was granted then would
/// be replaced by the save file, so the report waits for that to be read.
void oncePlayerIsLoaded(Work work) {
    // The thread is compared first, so the save's state is only looked at on the main thread.
    // Before the launch the stored id is empty and equals no running thread, so the work is
    // posted.
    if (mainThread == std::this_thread::get_id() && DataManager::sharedManager().isLoaded()) return work();
    // Each posted attempt makes both checks again and, if the save is still not read, posts the
    // next one. No attempt limit ends the wait.
    runOnMainThread([work = std::move(work)] { oncePlayerIsLoaded(work); });
}

}  // namespace

void nativeInit(int width, int height) {
    // A later call returns here without touching the thread id, the frame size or the running
    // application. The graphics are reloaded before the notice goes out, so its observers already
    // find them restored.
    if (Application::current()) {
        Director::shared().reloadGraphics();
        postNotification(notice::kGraphicsRestored);
        return;
    }
    // Stored before run(), so that a call arriving from another thread during the start is already
    // posted.
    mainThread = std::this_thread::get_id();
    Director::shared().setFrameSize({width, height});
    // A local static is built when this line is first reached, here after the frame size is set,
    // and not when the library is loaded.
    static Immortal<GameApplication> application;
    application->run();
}

// The closure captures by value, because it may run after the caller's string is gone.
void passAndroidID(const std::string& deviceId) {
    onMainThread([=] { DataManager::sharedManager().setDeviceUniqueID(deviceId); });
}

void pauseGame() {
    onMainThread([] { Director::shared().pause(); });
}

void resumeGame() {
    onMainThread([] { Director::shared().resume(); });
}

bool shouldExitApp() { return AndroidReturnController::sharedController().shouldExitApp(); }

void pressedReturnKey() { AndroidReturnController::sharedController().pressedReturnKey(); }

std::string loadBaseUrl() {
    std::string url = UMengParameterLoader::load("KvGiftCodeUrl");
    logDebug("base_url:%s", url);
    return url;
}

std::string loadParam(const std::string& key) { return UMengParameterLoader::load(key); }

// An empty setting counts as yes, just as "1" does; "0" gives false.
bool updateInWifiOnly() {
    const std::string setting = UMengParameterLoader::load("update_in_wifi_only");
    return setting.empty() || IntValueFromString(setting) == 1;
}

bool needForceUpdate(const std::string& version) { return GameHelper::isNeedFroceUpdataVersion(version); }

bool trySilentUpdate(const std::string& version) { return GameHelper::trySilentUpdate(version); }

int getChannelCode() { return GameHelper::AppChannelID.code; }

bool isPassTelecomReview() { return false; }

bool DEBUGLOGENABLED() { return false; }

// The overload with four texts is a store's result and goes to PurchaseManager. The one with an
// order and a number asks HttpManager instead.
void validateOrder(const std::string& productId, const std::string& tradeId, const std::string& resultCode,
                   const std::string& platform) {
    purchaseFinishedHuaWei(productId, tradeId, resultCode, platform, "");
}

void purchaseFinishedTelecom(const std::string& productId, const std::string& tradeId,
                             const std::string& resultCode, const std::string& platform) {
    purchaseFinishedHuaWei(productId, tradeId, resultCode, platform, "");
}

// The SMS and Telecom results end up here too, with an empty message, so a change to this function
// affects all three.
void purchaseFinishedHuaWei(const std::string& productId, const std::string& tradeId,
                            const std::string& resultCode, const std::string& platform,
                            const std::string& message) {
    oncePlayerIsLoaded([=] {
        PurchaseManager::sharedManager().purchaseFinished(productId, tradeId, resultCode, platform, message);
    });
}

void didReceiveSkuDetails(const std::string& detailsJson) {
    onMainThread([=] { PurchaseManager::sharedManager().didReceiveSkuDetails(detailsJson); });
}

// The reward waits for the save like a payment, since it is granted to the player in the same way.
void UnityAdsPlayOver(int place) {
    oncePlayerIsLoaded([=] { PurchaseManager::sharedManager().didReceiveProductForAds(place); });
}

void validateOrder(const std::string& orderId, int platformType) {
    logDebug("调用 JNI  validateOrder : %s", orderId);
    oncePlayerIsLoaded([=] { HttpManager::sharedManager().validateResult(orderId, "", platformType); });
}

// Differs from the Unicom entry only by its log line; platformType is passed on unchanged.
void validateOrderMM(const std::string& payCode, const std::string& orderId, const std::string& tradeId,
                     int platformType) {
    logDebug("调用 JNI  validateOrder(paycode,order,trade,type) : %s,%s,%s,%d", payCode, orderId, tradeId,
             platformType);
    validateOrderUnicomApp(payCode, orderId, tradeId, platformType);
}

void validateOrderUnicomApp(const std::string& payCode, const std::string& orderId,
                            const std::string& tradeId, int platformType) {
    oncePlayerIsLoaded(
        [=] { HttpManager::sharedManager().validateResult(payCode, orderId, tradeId, platformType); });
}

}  // namespace lagoon::native
