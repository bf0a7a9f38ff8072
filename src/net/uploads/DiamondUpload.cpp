// The diamond log goes up one record at a time, a second apart.

#include "foundation/helper/GameHelper.h"
#include "net/client/Endpoint.h"

namespace lagoon {
namespace {

constexpr int kMaxFailures = 5;
constexpr float kPauseSeconds = 1;

DataClassUser& user() { return DataManager::sharedManager().user; }

void scheduleNext() {
    GameHelper::sharedHelper().scheduleOnce("diamond upload", kPauseSeconds,
                                            [] { user().commitDiamondUsageData(); });
}

void didUpload(long usageId, const std::string& reply) {
    // Cleared before the next commit is scheduled, which would otherwise find the mark set and
    // return.
    user().diamondUpload.clear();
    const bool accepted = BoolValueFromString(ServerReply(reply).data()["success"]);
    // A record that keeps failing is dropped when its count reaches 6, so it cannot block those
    // behind it.
    if (accepted || user().increaseFailCount(usageId) > kMaxFailures)
        user().removeOneDiamondUsageData(usageId);
    scheduleNext();
}

}  // namespace

// Each call deals with one record, and the reply schedules the next call. When no record is left,
// the statistics that waited for the log are sent.
void DataClassUser::commitDiamondUsageData() {
    if (!isDiamondUsageDataEmpty()) {
        GameHelper::commitDiamondUsageData(getAnyDiamondUsageId());
    } else if (gameInfoUploadPending_) {
        HttpManager::sharedManager().uploadGameInfo();
    }
}

void GameHelper::commitDiamondUsageData(std::int64_t usageId) {
    // Returning here schedules nothing, so the chain rests until commitDiamondUsageData is called
    // again.
    if (!HttpManager::canReachServer() || !DataManager::sharedManager().hasAccount() ||
        user().diamondUpload.isSet())
        return;
    const bool sent = HttpManager::sharedManager().submitDiamondUsage(
        usageId, [usageId, ticket = user().diamondUpload.set()](const std::string& reply) {
            didUpload(usageId, reply);
        });
    // No reply will come to carry the chain on, so the next try is scheduled from here.
    if (!sent) scheduleNext();
}

bool HttpManager::submitDiamondUsage(long recordId, HttpCallback callback) {
    const Endpoint endpoint{
        "diamond.php", "fh_id=%s&diamond=%s&is_reduce=%s&type=%s&data=%s&time=%s&id=%d&currentDiamond=%s"};
    const Dictionary record = user().getDiamondUsageDataById(recordId);
    const auto field = [&](Text key) { return record[key].text(); };
    std::optional<std::string> query =
        endpoint.queryFor(field("diamond"), field("is_reduce"), field("type"), field("data"), field("time"),
                          recordId, field("current_diamond"));
    // False tells the caller that the callback will not be called.
    if (!record || !query) return false;
    // These fields are added only if the record has them, which is why the query is built first
    // and sent separately.
    for (const Text key : DataClassUser::kPurchaseFields) {
        if (record.contains(key)) *query += formatQuery("&%s=%s", key, field(key));
    }
    endpoint.send(*query, std::move(callback));
    return true;
}

}  // namespace lagoon
