#pragma once

#include <string>

/// What a host may ask of the game: one function for each native method of the Java activity and of its
/// payment listeners. Background and foreground reach the game through engine::Application.
///
/// The thread that calls `nativeInit` is the main thread. From there the others act at once; from any other
/// thread, what changes the game is posted to the next frame. Payments also wait for the save to be read.
namespace lagoon::native {

/// A drawing surface of this many pixels exists. The first call launches the game; a later one means that
/// the drawing context was lost, and restores the textures.
void nativeInit(int width, int height);

// The device and the activity.
void passAndroidID(const std::string& deviceId);
void pauseGame();
void resumeGame();
bool shouldExitApp();
void pressedReturnKey();

// Configuration.
std::string loadBaseUrl();
std::string loadParam(const std::string& key);
bool updateInWifiOnly();
bool needForceUpdate(const std::string& version);
bool trySilentUpdate(const std::string& version);
int getChannelCode();
bool isPassTelecomReview();
bool DEBUGLOGENABLED();

// Results of a store. `resultCode` is decimal: above 0 paid, 0 cancelled, below 0 failed.
/// From the SMS listener.
void validateOrder(const std::string& productId, const std::string& tradeId, const std::string& resultCode,
                   const std::string& platform);
void purchaseFinishedTelecom(const std::string& productId, const std::string& tradeId,
                             const std::string& resultCode, const std::string& platform);
void purchaseFinishedHuaWei(const std::string& productId, const std::string& tradeId,
                            const std::string& resultCode, const std::string& platform,
                            const std::string& message);
void didReceiveSkuDetails(const std::string& detailsJson);
/// The rewarded video of this place was watched to its end.
void UnityAdsPlayOver(int place);

// Carrier orders that the game server has to confirm.
void validateOrder(const std::string& orderId, int platformType);
void validateOrderMM(const std::string& payCode, const std::string& orderId, const std::string& tradeId,
                     int platformType);
void validateOrderUnicomApp(const std::string& payCode, const std::string& orderId,
                            const std::string& tradeId, int platformType);

}  // namespace lagoon::native
