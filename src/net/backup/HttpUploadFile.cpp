/*
 * Posts a file, the account id and a type as one form on the calling thread, then passes the
 * reply's body to the main thread, where a reported time goes to DataManager.
 */
#include "net/backup/HttpUploadFile.h"

#include "data/DataManager.h"
#include "engine/core/Threads.h"
#include "engine/net/Http.h"
#include "net/ServerReply.h"

namespace lagoon {

HttpUploadFile& HttpUploadFile::getInstance() {
    static Immortal<HttpUploadFile> instance;
    return *instance;
}

void HttpUploadFile::upLoadFileFromSever(Text url, Text fieldName, Text filePath, Text contentType,
                                         Text accountId, Text type) {
    using std::string;
    HttpResponse reply = Http::perform(
        {.url = string(url),
         .form = {
             {.name = string(fieldName), .filePath = string(filePath), .contentType = string(contentType)},
             {.name = "fh_id", .text = string(accountId)},
             {.name = "type", .text = string(type)}}});
    // A failed transfer is only logged. Response() is not called, so the stored upload time stays
    // as it was.
    if (!reply.arrived()) {
        logWarning("连接服务器失败！");
        logWarning("curl_easy_perform() failed :%s", reply.error);
        return;
    }
    // The body is moved into the closure because `reply` ends with this function, possibly before
    // the main thread gets to it.
    runOnMainThread([body = std::move(reply.body)] { Response(body); });
}

void HttpUploadFile::Response(Text reply) {
    const Value time = ServerReply(reply).data()["time"];
    if (time.isText()) DataManager::sharedManager().setUploadTime(time.text());
}

}  // namespace lagoon
