/*
 * Uploads stored purchase records singly, first record first. An accepted one is removed and a
 * refused one has its failure counted; either way the next attempt follows a minute after the
 * reply.
 */
#include "net/client/Endpoint.h"

namespace lagoon {
namespace {

constexpr float kPauseSeconds = 60;

bool wasAccepted(const std::string& reply) {
    const Value orderId = ServerReply(reply).data()["order_id"];
    // An order_id of "0" is a refusal, as is a missing one; "17" would be an acceptance.
    return orderId.isText() && orderId.text() != "0";
}

}  // namespace

void DataClassPurchase::uploadOnePurchaseRecord() {
    const std::optional<PurchaseRecord> record = firstRecord();
    if (!record || uploading_.isSet() || !HttpManager::canReachServer()) return;
    // The id is copied, since the record is local and gone when the reply arrives.
    const auto didUpload = [this, id = record->id, ticket = uploading_.set()](const std::string& reply) {
        uploading_.clear();
        wasAccepted(reply) ? removeRecord(id) : countFailure(id);
        retry_.scheduleOnce("next", kPauseSeconds, [this] { uploadOnePurchaseRecord(); });
    };
    HttpManager::sharedManager().uploadPurchaseOrder(record->platform, record->id, record->bill, record->time,
                                                     didUpload);
}

void HttpManager::uploadPurchaseOrder(Text platform, Text orderId, Text goodsId, Text orderDate,
                                      HttpCallback callback) {
    Endpoint{"sync_order.php", "fh_id=%s&platform=%s&order_id=%s&order_date=%s&goods_id=%s"}.call(
        callback, platform, orderId, orderDate, goodsId);
}

}  // namespace lagoon
