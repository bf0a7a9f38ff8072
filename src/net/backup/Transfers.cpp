/*
 * Moves backup archives to and from the server: uploads pass straight through to HttpUploadFile
 * and block, while downloads are asynchronous and report through a callback.
 */
#include "net/backup/BackupArchive.h"
#include "net/backup/HttpUploadFile.h"
#include "net/client/Endpoint.h"
#include "net/downloads/StoreDownload.h"

namespace lagoon {

void HttpManager::upLoadFileFromSever(Text url, Text fieldName, Text filePath, Text contentType,
                                      Text accountId, Text type) {
    HttpUploadFile::upLoadFileFromSever(url, fieldName, filePath, contentType, accountId, type);
}

void HttpManager::downLoadFileFromSever(Text url, Text accountId, Text /*unused*/, bool showMessage,
                                        HttpCallback callback) {
    const std::string path = backupArchivePath(accountId);
    if (!canReachServer() || path.empty()) {
        // An id that makes no usable path also ends here, but without a message, since the network
        // is not to blame. The callback still gets its empty text.
        if (showMessage && !canReachServer()) showNetworkFailure();
        if (callback) callback("");
        return;
    }
    Http::send({.url = formatText("%s?fh_id=%s&type=getData", url, queryValue(accountId))},
               [path, callback = std::move(callback)](const HttpResponse& reply) {
                   downLoadFileResponse(reply, path, callback);
               });
}

void HttpManager::downLoadFileResponse(const HttpResponse& reply, const std::string& path,
                                       const HttpCallback& callback) {
    const bool stored = storeDownload(reply, path);
    // Whatever a failed download left at the path is removed, so that no later reader takes it for
    // a backup.
    if (!stored) Files::remove(path);
    if (callback) callback(stored ? path : "");
}

}  // namespace lagoon
