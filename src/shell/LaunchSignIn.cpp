// LaunchScene: signing the player in and preparing their data.

#include "data/DataManager.h"
#include "data/identity/FetionController.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/codes/Notifications.h"
#include "foundation/device/ReachabilityAdapater.h"
#include "foundation/helper/GameHelper.h"
#include "net/HttpManager.h"
#include "net/ServerReply.h"
#include "net/update/VersionUpdateController.h"
#include "shell/LaunchScene.h"

namespace lagoon {
namespace {

/// Once the device's description has gone up, it goes again only after this many launches.
constexpr int kLaunchesBetweenDeviceUploads = 20;
// 604800 seconds, to be compared with the stored times.
constexpr UnixTime kPortraitLifeSeconds = 7 * 24 * 3600;

FetionController& identity() { return FetionController::getInstance(); }

void enableRequests() { postNotification(notice::kChangeHttpEnable, StringFromBoolValue(true)); }

// While the flag is unset, every call uploads; nothing here sets it. Once it is set, the calls are
// counted. The old count is compared, so from 0 the 22nd call sees 21 and clears the flag, and the
// call after that uploads.
void uploadDeviceInfoWhenDue(DataClassUser& user) {
    if (!user.deviceInfoUploaded) return HttpManager::sharedManager().uploadDeviceInfo();
    if (user.deviceInfoSkipTime++ > kLaunchesBetweenDeviceUploads) {
        user.deviceInfoSkipTime = 0;
        user.deviceInfoUploaded = false;
    }
}

void expirePortraits(const std::string& userId) {
    KeyValueStore& store = KeyValueStore::shared();
    const auto expire = [&](const char* timeKey, const char* haveKey) {
        // Only the "have" flag is cleared, not the stored time. A portrait fetched eight days ago
        // loses its flag, one fetched six days ago keeps it.
        if (store.getLong(userId + timeKey) < Clock::now() - kPortraitLifeSeconds)
            store.setBool(userId + haveKey, false);
    };
    expire("fetion_get_user_icon_time", "fetion_have_user_icon");
    expire("fetion_get_friends_icon_time", "fetion_have_friends_icon");
}

}  // namespace

void LaunchScene::logoInVisitorMenuClick() {
    enableRequests();
    identity().setVisitorLogin(false);
    // Sets the flag and tells whether it was set already, so a second click during a sign-in
    // starts nothing new. readyToPlay clears it.
    if (std::exchange(loginInProgress_, true)) return;

    identity().setFetionUserID(FetionController::kVisitorUserID);
    identity().setVisitorLogin(true);
    // The game does not wait for the account; it may come in the middle of the battle, or never.
    if (!DataManager::sharedManager().hasAccount()) {
        identity().checkServerVisitorFishID(FetionController::kVisitorUserID);
    }
    // Runs straight through to typeSelected, so the bar's timer is already scheduled when this
    // returns.
    readyToPlay();
}

// Both ways of signing in meet here. The observer goes first, so that a repeated notification does
// not prepare the data twice. A visitor has no name to upload.
void LaunchScene::readyToPlay() {
    stopObserving(notice::kFetionControllerReadyToPlay);
    downLoadFileFinished(true);
    prepareGame();
    loginInProgress_ = false;
    if (!identity().isVisitorLogin())
        uploadFetionUserName(GameHelper::getUserName(identity().getFetionUserID()));
}

void LaunchScene::prepareGame() {
    const std::string userId = identity().getFetionUserID();
    // Without an id no data is read and the bar does not start; readyToPlay still clears its flag,
    // so signing in can be tried again.
    if (userId.empty()) return;

    DataManager& data = DataManager::sharedManager();
    // Comes before everything that reads the player's data: the sign-in days, the volumes and the
    // question whether there is an account.
    data.intializeData(userId);
    data.runActivity.increaseSignDays();
    GameHelper::setMusicVolume(data.config.getMusicVolume());
    GameHelper::setEffectVolume(data.config.getEffectVolume());
    GameHelper::giveCoins();
    data.enableScheduler();

    if (data.hasAccount()) contactServer();
    GameHelper::synchronizeServerTime();
    typeSelected(0);

    expirePortraits(userId);
    if (!identity().isVisitorLogin()) KeyValueStore::shared().setBool("first_open", true);
}

void LaunchScene::contactServer() {
    HttpManager& server = HttpManager::sharedManager();
    DataClassUser& user = DataManager::sharedManager().user;

    server.getUserServerNum();
    // Counts all the steps as done at once, so the bar does not wait for any of the server's
    // replies.
    stepsDone_ += kStepsNeeded;
    // Captures the user of the shared data manager and not the scene, so the reply may come after
    // the scene has gone. A reply that reads as 0 leaves the login time alone.
    server.getServerTime([&user](const std::string& reply) {
        if (const long now = LongValueFromString(reply)) user.updateLoginTime(now);
    });
    server.updateFeedbackList();
    VersionUpdateController::sharedController().begin();
    uploadDeviceInfoWhenDue(user);
    server.enableUploadLoop();
    if (user.getServerNumber() == 0) server.getUserServerNum();
}

void LaunchScene::downLoadFileFinished(bool finished) {
    constexpr int kDepth = 2;
    // The old note is taken away in either case, so there is never more than one, and calling this
    // again does no harm.
    if (const Ref<Label> label = std::exchange(associationLabel_, nullptr)) label->removeFromParent();
    if (finished) return;
    associationLabel_ =
        addChild(GameHelper::createLabel(GameHelper::getStringByKey("is_associated"), "Arial", 12),
                 GameHelper::myPos(480, 570), kDepth);
}

void LaunchScene::logoInFetionMenuClick() {
    // Asked before the flag is taken, so an attempt without a network does not block the next one.
    if (!ReachabilityAdapater::isReachable())
        return GameHelper::showMessage(GameHelper::getStringByKey("login_fail"));
    if (std::exchange(loginInProgress_, true)) return;
    enableRequests();
    identity().setVisitorLogin(false);

    // Observers left from an earlier attempt would answer a second time beside the new ones.
    stopObservingAll();
    awaitAnswer(notice::kFetionDidLogin, [this] { fetionLoginSuccess(); });
    awaitAnswer(notice::kFetionDidGetUserInfo,
                [this](const Value& userId) { fetionGetUserInfoSuccess(userId); });
    awaitAnswer(notice::kFetionDidFailedLogin, [this] { fetionLoginFailed(); });
    awaitAnswer(notice::kFetionDidFailedGetUserInfo, [this] { fetionGetUserInfoFailed(); });
    // These two do not go through awaitAnswer and are not removed after one notification.
    // readyToPlay removes the first; the second stays until the next attempt or until the scene is
    // left.
    observe(notice::kFetionControllerReadyToPlay, [this] { readyToPlay(); });
    observe(notice::kFetionDidDownloadFile,
            [this](const Value& finished) { downLoadFileFinished(BoolValueFromString(finished)); });

    // The observers are in place before the request, so even an immediate answer is not missed.
    GameHelper::fetionLogin();
    downLoadFileFinished(false);
}

// The notification's name is kept as a view, so it must be a constant that outlives the observer.
void LaunchScene::awaitAnswer(std::string_view notification, Observer act) {
    constexpr float kMomentSeconds = 0.1f;
    observe(notification, [this, notification, act](const Value& object) {
        // The delayed step holds its own copies of the action and the object, so it does not
        // depend on the observer that the next line removes.
        after(kMomentSeconds, [act, object] { act(object); });
        stopObserving(notification);
    });
}

void LaunchScene::fetionLoginFailed() {
    // Lets the player try again; while the flag is set, both sign-in methods return early.
    loginInProgress_ = false;
    downLoadFileFinished(true);
    GameHelper::showMessage(GameHelper::getStringByKey("login_faile"));
}

void LaunchScene::fetionDidGetUserID(const std::string& userId) {
    if (userId.empty()) return;
    // Stored before anything else, since prepareGame later reads the id back from the controller
    // and not from a parameter.
    identity().setFetionUserID(userId);

    constexpr const char* kWithoutResultMessage = "1";
    const std::string message = GameHelper::getStringByKey("share_app_login_message");
    GameHelper::fetionShareMoments(GameHelper::getStringByKey("share_app_name"), message,
                                   GameHelper::getStringByKey("share_source"), identity().getImageUrl(),
                                   identity().getJumpUrl(), message, kWithoutResultMessage);

    // Without a game file for this id, the server is asked for the player's number. With one, the
    // number already known is passed on, and the file is checked for an update after the login.
    if (!identity().isGameFileExist(userId)) return identity().checkServerFishID(userId);
    if (const DataManager& data = DataManager::sharedManager(); data.hasAccount())
        identity().setFishID(data.getFishID());
    GameHelper::performLogin([] { identity().checkGameFileUpdate(); });
}

void LaunchScene::uploadFetionUserName(const std::string& name) {
    // Captures nothing of the scene, so a late reply is harmless to it. The name stored is the one
    // in the server's reply, not the one sent; a reply that is not legal changes neither the flag
    // nor the name.
    HttpManager::sharedManager().updateUserName(name, [](const std::string& text) {
        const ServerReply reply(text);
        if (!reply.isLegal()) return;
        KeyValueStore::shared().setBool("user_name_uplaoded", true);
        DataManager::sharedManager().user.setUserName(reply.data()["username"].text());
    });
}

}  // namespace lagoon
