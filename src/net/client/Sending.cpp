/*
 * Posts finished URLs to the server and hands the body of each reply to the caller. A call goes
 * from request, which may put it through the kick-out check, to send, which tests the connection,
 * and then to response, which ends the loading display and calls back. The single shared
 * HttpManager holds enabled_, which decides whether replies are delivered.
 */
#include "data/identity/FetionController.h"
#include "engine/net/Http.h"
#include "foundation/codes/Notifications.h"
#include "foundation/device/ReachabilityAdapater.h"
#include "foundation/helper/GameHelper.h"
#include "net/HttpManager.h"

namespace lagoon {

HttpManager::HttpManager() {
    observer_.observe(notice::kChangeHttpEnable,
                      [this](const Value& enabled) { changeEnable(BoolValueFromString(enabled)); });
}

HttpManager& HttpManager::sharedManager() {
    static Immortal<HttpManager> instance;
    return *instance;
}

bool HttpManager::canReachServer() { return !rootUrl().empty() && ReachabilityAdapater::isReachable(); }

void HttpManager::showNetworkFailure() {
    constexpr float kSeconds = 2;
    const Ref<Scene> scene = Director::shared().runningScene();
    if (!scene) return;
    // Several requests tend to fail together, and one message will do for all.
    constexpr int kTag = 2013120303;
    constexpr int kDepth = 1000;
    scene->removeChildByTag(kTag);
    const auto message = GameHelper::showBlackMessage(GameHelper::getStringByKey("refresh_waiting"), kSeconds,
                                                      TextAlignment::Center);
    scene->addChild(message, GameHelper::getCenter(), kDepth, kTag);
}

// Without checkKickOut, or for a visitor, the request goes out at once. A player already kicked
// out gets neither a request nor a callback; for others it waits until checkKickOut runs the
// lambda.
void HttpManager::request(std::string url, HttpCallback callback, RequestOptions options) {
    if (!options.checkKickOut || FetionController::getInstance().isVisitorLogin()) {
        send(url, std::move(callback), options);
    } else if (!GameHelper::isKickedOut()) {
        GameHelper::checkKickOut([this, url = std::move(url), callback = std::move(callback), options] {
            send(url, callback, options);
        });
    }
}

void HttpManager::send(const std::string& url, HttpCallback callback, RequestOptions options) {
    if (!canReachServer()) {
        if (options.showLoading) showNetworkFailure();
        // Being offline is answered at once with an empty text, whatever enabled_ says, so callers
        // must be ready for an empty body.
        if (callback) callback("");
        return;
    }
    if (options.showLoading) GameHelper::showLoading(options.dimScreen, options.blockTouches);
    Http::send({.url = url, .method = HttpMethod::Post},
               [this, callback = std::move(callback), options](const HttpResponse& reply) {
                   response(reply.body, callback, options.showLoading);
               });
}

// The status is not looked at: the server puts its refusals into the body, and callers test its shape.
void HttpManager::response(const std::string& body, const HttpCallback& callback, bool loadingEnabled) const {
    if (loadingEnabled) GameHelper::hideLoading();
    if (body.empty()) showNetworkFailure();
    // enabled_ is read when the reply arrives, so switching it off also silences requests already
    // under way.
    if (enabled_ && callback) callback(body);
}

}  // namespace lagoon
