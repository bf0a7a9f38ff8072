/*
 * Fetches an image and keeps it under one fixed name; path and notification follow once the file
 * is stored, so a failed download leaves the earlier picture and path in force and posts nothing.
 */
#include "net/downloads/DownloadPic.h"

#include "foundation/codes/Notifications.h"
#include "foundation/device/ReachabilityAdapater.h"
#include "net/downloads/StoreDownload.h"

namespace lagoon {

void DownloadPic::request(std::string_view url) {
    if (!ReachabilityAdapater::isReachable() || !Http::isWebAddress(url)) return;
    Http::send({.url = std::string(url)},
               guard([this](const HttpResponse& reply) { onHttpRequestCompleted(reply); }));
}

void DownloadPic::onHttpRequestCompleted(const HttpResponse& reply) {
    const std::string path = Files::writableDirectory() + "xx.png";
    if (!storeDownload(reply, path)) return;
    path_ = path;
    logDebug("Downloaded %s", path_);
    postNotification(notice::kAddSprite);
}

}  // namespace lagoon
