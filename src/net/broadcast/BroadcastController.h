#pragma once

#include <deque>

#include "data/InFlightMark.h"
#include "net/broadcast/BroadcastLine.h"

namespace lagoon {

/// Runs the broadcast board: three lines of messages that it fetches from the server on a timer, none of
/// them twice within ten minutes. It also reports the player's own lucky moments for others to read.
/// Without an account it does nothing.
class BroadcastController : public Owner {
public:
    static constexpr int kGrades = 3;

    /// Made on first use, and again after terminate().
    static BroadcastController& sharedController();
    BroadcastController();

    /// The board, for a screen to show; none without an account.
    const Ref<Layer>& getMainContainer() const { return mainContainer_; }
    /// Starts fetching.
    void prepare();
    /// Removes the board and ends the controller.
    void terminate();
    void sceneWillChange(Scene& scene);

    /// Works the stored broadcast data into the lines' waiting lists.
    void broadcastDataDidReceive();
    /// Queues events {"type", "class", "code", "value"} for upload.
    void receiveUserEvent(const Array& events);
    static std::string codeConverter(std::string_view code) { return std::string(code); }

private:
    using Lists = std::array<std::deque<Broadcast>, kGrades>;

    void setupBoardDisplay();
    void requestForBroadcastData();
    void requestForBroadcastDataLater();
    void mergeScheduled(Lists& lists);
    void setBroadcastScheduleData(const Array& list);
    void startBroadcast(int grade);
    void loadFirstBroadcast(int grade);
    void broadcastScrollDidBegin(int grade, const std::string& id);
    void broadcastScrollDidEnd(int grade);
    void uploadUserEvent();

    Ref<Layer> mainContainer_;
    std::array<Ref<BroadcastLine>, kGrades> lines_;
    std::array<bool, kGrades> playing_{};
    Lists waiting_;
    std::deque<Broadcast> scheduled_;
    std::string accountId_;
    UnixTime lastMergeTime_ = 0;
    int refreshSeconds_ = 0;
    bool stopped_ = true;
    bool firstRequest_ = true;
    InFlightMark eventUpload_;
};

}  // namespace lagoon
