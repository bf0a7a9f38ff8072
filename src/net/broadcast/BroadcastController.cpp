/*
 * Feeds the lines of the board from a server list that is asked for again and again on a timer.
 * prepare() starts the timer; a reply with data is stored, filtered against the history of shown
 * ids and added to the waiting lists. A line plays one message at a time: its begin callback takes
 * the message off the list, and its end callback starts the next. Apart from that, the player's
 * events wait in a stored queue and go up one after another. stopped_ gates all this, being true
 * before prepare() and after terminate().
 */
#include "net/broadcast/BroadcastController.h"

#include "data/DataManager.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "net/HttpManager.h"

namespace lagoon {
namespace {

constexpr std::array<float, BroadcastController::kGrades> kLineCanvasY{130, 180, 230};
constexpr int kBoardDepth = 10;
constexpr int kDefaultRefreshSeconds = 60;
constexpr UnixTime kHistorySeconds = 600;
constexpr UnixTime kScheduleSeconds = 3600;

Ref<BroadcastController>& instance() {
    static Immortal<Ref<BroadcastController>> controller;
    return *controller;
}

DataClassBroadcast& record() { return DataManager::sharedManager().broadcast; }

void cleanOutOfTimeHistory() {
    const Dictionary history = record().getHistoryData();
    for (const std::string& id : history.keys()) {
        // An id shown 600 seconds ago is still kept; at 601 it goes, and the message may be shown
        // again.
        if (Clock::now() - kHistorySeconds > LongValueFromString(history[id])) history.remove(id);
    }
    record().setHistoryData(history);
}

/// The broadcasts of a list that have not been shown lately.
std::deque<Broadcast> unseen(const Array& list) {
    const Dictionary history = record().getHistoryData();
    std::deque<Broadcast> broadcasts;
    for (const Value& entry : list) {
        if (entry.isDictionary() && !history.contains(entry["id"].text()))
            broadcasts.push_back(Broadcast::create(entry.dictionary()));
    }
    return broadcasts;
}

void dropFirstUserEvent() {
    const Array events = record().getUserEventData();
    if (!events.empty()) events.removeAt(0);
    record().setUserEventData(events);
}

}  // namespace

BroadcastController& BroadcastController::sharedController() {
    if (!instance()) instance() = make<BroadcastController>();
    return *instance();
}

BroadcastController::BroadcastController()
    : accountId_(DataManager::sharedManager().getFishID()), refreshSeconds_(kDefaultRefreshSeconds) {
    // Leaves mainContainer_ null, which prepare() takes as the sign not to start.
    if (accountId_.empty()) return;
    setupBoardDisplay();
    observe(notice::kOnUserEvent, [this](const Value& events) { receiveUserEvent(events.array()); });
}

void BroadcastController::setupBoardDisplay() {
    mainContainer_ = make<Layer>();
    for (int grade = 0; grade < kGrades; ++grade) {
        lines_[grade] = mainContainer_->addChild(make<BroadcastLine>(grade == 0),
                                                 GameHelper::myPos(480, kLineCanvasY[grade]));
    }
}

void BroadcastController::prepare() {
    // While the controller runs, a second call does nothing, so there is no second chain of
    // requests.
    if (!mainContainer_ || !stopped_) return;
    stopped_ = false;
    scheduleOnce("request", 0, [this] { requestForBroadcastData(); });
}

void BroadcastController::terminate() {
    // The object lives on until the frame ends, so a late callback can still arrive; the checks of
    // stopped_ turn it away.
    stopped_ = true;
    unscheduleAll();
    stopObservingAll();
    if (mainContainer_) mainContainer_->removeFromParent();
    // The caller is still inside this object.
    Director::shared().holdUntilFrameEnds(std::exchange(instance(), nullptr));
}

void BroadcastController::sceneWillChange(Scene& scene) {
    // The container needs no null check, because stopped_ becomes false only in prepare(), after
    // that has found one.
    if (!stopped_) scene.addChild(mainContainer_, kBoardDepth);
}

void BroadcastController::requestForBroadcastData() {
    // Asked for before the request, so that the board lives on even if no reply is ever delivered.
    requestForBroadcastDataLater();
    if (!HttpManager::canReachServer()) return;
    const auto didReply = guard([this](const std::string& reply) {
        const Dictionary data = ServerReply(reply).data();
        if (stopped_ || !data) return;
        record().setBroadcastData(data);
        broadcastDataDidReceive();
    });
    // The mark is cleared only when the request is accepted, so after a refusal the next attempt
    // still counts as the first.
    if (HttpManager::sharedManager().requestBroadcastData(firstRequest_, didReply)) firstRequest_ = false;
}

void BroadcastController::requestForBroadcastDataLater() {
    scheduleOnce("request", static_cast<float>(refreshSeconds_), [this] { requestForBroadcastData(); });
}

void BroadcastController::broadcastDataDidReceive() {
    if (stopped_) return;
    cleanOutOfTimeHistory();
    const Dictionary data = record().getBroadcastData();
    // A delay of 0 or less becomes 1 second, so a bad value cannot cause requests without a pause.
    refreshSeconds_ = data.contains("delay_time") ? std::max(IntValueFromString(data["delay_time"]), 1)
                                                  : kDefaultRefreshSeconds;
    requestForBroadcastDataLater();

    const Array notices = data["notices"].array();
    Lists fresh;
    for (int grade = 0; grade < kGrades; ++grade) fresh[grade] = unseen(notices[grade].array());
    // The last list is the schedule: with four lists that is index 3, after those of the three
    // lines.
    setBroadcastScheduleData(notices[notices.size() - 1].array());
    // Must come before the loop below, which moves the fresh lists into the waiting ones.
    mergeScheduled(fresh);

    for (int grade = 0; grade < kGrades; ++grade) {
        if (fresh[grade].empty()) continue;
        std::erase_if(waiting_[grade], [this](const Broadcast& old) { return old.id != accountId_; });
        std::ranges::move(fresh[grade], std::back_inserter(waiting_[grade]));
        startBroadcast(grade);
    }
}

void BroadcastController::setBroadcastScheduleData(const Array& list) { scheduled_ = unseen(list); }

void BroadcastController::mergeScheduled(Lists& lists) {
    // At most one merge an hour. lastMergeTime_ starts at 0, so the first schedule is merged at
    // once, and an empty one returns before the hour is used up.
    if (scheduled_.empty() || Clock::now() - lastMergeTime_ < kScheduleSeconds) return;
    lastMergeTime_ = Clock::now();
    for (const Broadcast& broadcast : scheduled_) {
        if (broadcast.grade < 0 || broadcast.grade >= kGrades) continue;
        std::deque<Broadcast>& list = lists[broadcast.grade];
        // In a short reply the last list is a line's list as well.
        if (std::ranges::find(list, broadcast.id, &Broadcast::id) != list.end()) continue;
        // Goes before the first message of a greater level, and so behind its equals: level 2 put
        // into 1, 2, 3 gives 1, 2, 2, 3 with the new one third.
        list.insert(
            std::ranges::find_if(list, [&](const Broadcast& other) { return other.level > broadcast.level; }),
            broadcast);
    }
}

void BroadcastController::startBroadcast(int grade) {
    if (waiting_[grade].empty() || playing_[grade]) return;
    playing_[grade] = true;
    loadFirstBroadcast(grade);
}

void BroadcastController::loadFirstBroadcast(int grade) {
    const Broadcast& first = waiting_[grade].front();
    // The id is copied into the callback because a new reply may change the waiting list before
    // the scroll begins.
    lines_[grade]->scroll(first, guard([this, grade, id = first.id] { broadcastScrollDidBegin(grade, id); }),
                          guard([this, grade] { broadcastScrollDidEnd(grade); }));
}

void BroadcastController::broadcastScrollDidBegin(int grade, const std::string& id) {
    if (stopped_) return;
    const Dictionary history = record().getHistoryData();
    history.set(id, std::to_string(Clock::now()));
    record().setHistoryData(history);
    // Taken off only if it is still in front; otherwise a message that has not been shown would be
    // lost.
    if (!waiting_[grade].empty() && waiting_[grade].front().id == id) waiting_[grade].pop_front();
}

void BroadcastController::broadcastScrollDidEnd(int grade) {
    if (stopped_) return;
    playing_[grade] = false;
    // With more waiting, the background stays, and the next scroll sets its own.
    if (waiting_[grade].empty()) lines_[grade]->changeBroadcastBackgroundDisplay(BroadcastLine::kHidden);
    startBroadcast(grade);
}

void BroadcastController::receiveUserEvent(const Array& events) {
    if (stopped_ || events.empty()) return;
    const Array queue = record().getUserEventData();
    for (const Value& event : events) queue.append(event);
    record().setUserEventData(queue);
    uploadUserEvent();
}

void BroadcastController::uploadUserEvent() {
    // One upload at a time. Events that come meanwhile are stored, and the reply's callback goes
    // on with them.
    if (eventUpload_.isSet()) return;
    // Only lottery wins are news to the server.
    const Array queue = record().getUserEventData();
    // Cleans only the front of the queue; unwanted events further back are dropped once they get
    // there.
    while (!queue.empty() && (queue[0]["type"].text() != "lottery" || !queue[0]["class"].isText()))
        queue.removeAt(0);
    record().setUserEventData(queue);
    if (queue.empty()) return;

    const auto didUpload = guard([this, ticket = eventUpload_.set()](const std::string& /*reply*/) {
        if (stopped_) return;
        // While the mark is set, new events are only appended, so the first one is still the one
        // that was sent. It is dropped whatever the reply says. The mark must be cleared before
        // the next call, which would otherwise return at once.
        dropFirstUserEvent();
        eventUpload_.clear();
        uploadUserEvent();
    });
    const Value event = queue[0];
    HttpManager::sharedManager().uploadRewardData(event["type"].text(), event["class"].text(),
                                                  codeConverter(event["code"].text()), event["value"].text(),
                                                  didUpload);
}

}  // namespace lagoon
