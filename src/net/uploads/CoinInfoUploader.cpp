/*
 * Sends queued coin records to the server, with a mark per record that keeps it from being sent
 * twice at once. A reply removes the record or counts a failure, and after a pause another record
 * is picked. Once the queue is empty, game statistics that were held back for it are sent.
 */
#include "net/CoinInfoUploader.h"

#include "net/client/Endpoint.h"

namespace lagoon {
namespace {

constexpr int kMaxFailures = 20;
constexpr float kPauseSeconds = 5;

DataClassCoinInfo& queue() { return DataManager::sharedManager().coinInfo; }

}  // namespace

CoinInfoUploader& CoinInfoUploader::getInstance() {
    static Immortal<CoinInfoUploader> instance;
    return *instance;
}

void CoinInfoUploader::appendCoinInfo(CoinInfoType kind, int amount) {
    if (amount > 0) uploadCoinInfo(queue().addCoinInfo(static_cast<int>(kind), amount));
}

void CoinInfoUploader::uploadCoinInfo(long recordId) {
    // The look-up below adds an entry even if the call then returns, so entries without a set mark
    // are swept out first.
    std::erase_if(inFlight_, [](const auto& entry) { return !entry.second.isSet(); });
    InFlightMark& mark = inFlight_[recordId];
    if (!HttpManager::canReachServer() || !DataClassCoinInfo::isInfoIDValid(recordId) || mark.isSet()) return;
    HttpManager::sharedManager().uploadCoinInfo(
        recordId,
        [this, recordId, ticket = mark.set()](const std::string& reply) { didUpload(recordId, reply); });
}

void CoinInfoUploader::didUpload(long recordId, const std::string& reply) {
    inFlight_.erase(recordId);
    // The record is dropped when its failure count reaches 21; at 20 it stays for another try.
    if (ServerReply(reply).isLegal() || queue().increaseFailedTime(recordId) > kMaxFailures)
        queue().removeCoinInfo(recordId);
    owner_.scheduleOnce("next", kPauseSeconds, [this] { uploadCoinInfo(); });
}

void CoinInfoUploader::uploadCoinInfo() {
    if (queue().hasRecordsToUpload()) {
        uploadCoinInfo(queue().getAnyCoinInfoID());
    } else if (gameInfoPending_) {
        HttpManager::sharedManager().uploadGameInfo();
    }
}

bool CoinInfoUploader::checkBeforeUploadGameInfo() {
    if (!queue().hasRecordsToUpload()) return false;
    // Noted first, so that the upload chain sends the statistics when it finds the queue empty.
    gameInfoPending_ = true;
    uploadCoinInfo();
    return true;
}

void HttpManager::uploadCoinInfo(long recordId, HttpCallback callback) {
    if (const std::optional<CoinInfoRecord> record = queue().getCoinInfo(recordId)) {
        Endpoint{"coin_info.php", "fh_id=%s&id=%d&type=%d&value=%d&time=%d"}.call(
            callback, recordId, record->type, record->value, record->time);
    }
}

}  // namespace lagoon
