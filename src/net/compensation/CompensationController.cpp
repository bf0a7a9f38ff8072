/*
 * Claims the compensations on the server's list one after another and grants their contents
 * together as one gift. checkCompensation fetches the list and didReceiveList keeps it in the
 * shared Run; then receiveSingleCompensate and getResponse take turns, each reply leading to the
 * next claim. finishRun hands over what collect has added up, after the last entry or when the
 * connection is lost.
 */
#include "net/compensation/CompensationController.h"

#include "data/StoredNumbers.h"
#include "data/gifts/GiftItem.h"
#include "foundation/codes/Notifications.h"
#include "foundation/device/ReachabilityAdapater.h"
#include "foundation/helper/GameHelper.h"
#include "net/HttpManager.h"

namespace lagoon {
namespace {

// Both ends belong to the range, so {105, 105} admits a single code.
struct CodeRange {
    int first, last;
};

constexpr CodeRange kValidCodes[]{
    {0, 19},      {105, 105},   {107, 107},   {201, 202},   {210, 211},   {301, 308},
    {501, 502},   {601, 616},   {699, 699},   {1001, 1006}, {1201, 1204}, {1401, 1401},
    {1407, 1408}, {1410, 1415}, {1419, 1419}, {1423, 1423},
};

/// One run through the server's list.
struct Run {
    Dictionary info;
    Array compensations;
    /// Claimed on the server and not yet granted, one entry for each kind and code.
    std::vector<GiftItem> collected;
};

Run& run() {
    static Immortal<Run> instance;
    return *instance;
}

// Codes outside kValidCodes are dropped. Items of the same kind and code are merged: 3 and then 2
// of one item become a single entry of 5.
void collect(const GiftItem& item) {
    if (!CompensationController::isValidItem(item.code)) return;
    for (GiftItem& sum : run().collected) {
        if (sum.kind != item.kind || sum.code != item.code) continue;
        sum.count = saturatedSum(sum.count, item.count);
        return;
    }
    run().collected.push_back(item);
}

// However the run ends, what the server has marked as claimed must reach the player.
void finishRun() {
    // The list is emptied before anything is granted, so these items cannot be handed out again by
    // a later finish.
    std::vector<GiftItem> items = std::exchange(run().collected, {});
    run().compensations = Array();
    // getResponse collects coins and diamonds whatever their amount, so entries of zero or less
    // are sorted out here.
    std::erase_if(items, [](const GiftItem& item) { return item.count <= 0; });
    if (items.empty()) return;
    const Array list = giftList(items);
    // Saved first, so the gift is already recorded when observers hear of it.
    GameHelper::saveGiftData(list, "compensation");
    postNotification(notice::kCompensationReceived, Dictionary{{"data", list}});
}

}  // namespace

// The result is true even when offline, so it does not tell whether the list was asked for.
bool CompensationController::checkCompensation() {
    if (ReachabilityAdapater::isReachable()) HttpManager::sharedManager().getCompensation(didReceiveList);
    return true;
}

Dictionary CompensationController::getCompensationInfo() { return run().info; }

bool CompensationController::isValidItem(int code) {
    return std::ranges::any_of(kValidCodes,
                               [code](CodeRange range) { return code >= range.first && code <= range.last; });
}

void CompensationController::didReceiveList(const std::string& text) {
    // The raw text is kept before it is judged, so getCompensationInfo also shows a refusal.
    run().info.set("info", text);
    const ServerReply reply(text);
    if (!reply.reportsNoError() || reply.data()["compensates"].array().empty()) return;
    run().compensations = reply.data()["compensates"].array();
    receiveCompensation();
}

void CompensationController::receiveCompensation() { receiveSingleCompensate(0); }

void CompensationController::receiveSingleCompensate(int index) {
    const Array list = run().compensations;
    // A connection lost after two of five claims still ends in finishRun, and those two are
    // granted.
    if (index >= list.size() || !ReachabilityAdapater::isReachable()) return finishRun();
    HttpManager::sharedManager().receiveCompensation(
        list[index]["id"].text(), [index, isLast = index + 1 == list.size()](const std::string& reply) {
            getResponse(reply, index, isLast);
        });
}

void CompensationController::getResponse(const std::string& reply, int index, bool isLast) {
    // A refused claim adds nothing, but the run goes on with the next one.
    if (ServerReply(reply).reportsNoError()) {
        const Value compensation = run().compensations[index];
        for (const GiftItem& item : giftItems(compensation["other"].array())) collect(item);
        collect(GiftItem::coins(IntValueFromString(compensation["gold"])));
        collect(GiftItem::diamonds(IntValueFromString(compensation["diamond"])));
    }
    isLast ? finishRun() : receiveSingleCompensate(index + 1);
}

}  // namespace lagoon
