#pragma once

#include <optional>

#include "features/missions/MissionControllerProrocol.h"
#include "features/missions/MissionData.h"
#include "foundation/Prelude.h"

namespace lagoon {

class MissionLayer;

/// Runs the timed missions: short catch challenges that a big catch starts by chance.
///
/// A mission is offered, runs against a countdown and ends in a result. Neither the offer nor the result
/// appears over another prompt: each waits until the count of prompts on screen, kept here, is back at 0.
class MissionController : public Owner {
public:
    static MissionController& sharedController();

    /// The pop-ups and other modal prompts on screen.
    static inline int s_nPromptCount = 0;
    /// The count never falls below 0, and every step that ends there posts "prompt_all_removed".
    static void offsetPromptCount(int step);

    void setDelegate(MissionControllerProrocol* delegate) { delegate_ = delegate; }

    /// Lets missions happen.
    void start();
    /// A pause holds the countdown; catches still count.
    void pause();
    void resume();
    /// Hides what is on screen at once, or brings it back after a second.
    void setVisible(bool visible);

    /// `level` is the fish's own. Only a catch with `mayStart` can lead to an offer.
    void fishCaptured(FishType kind, int level, int count, bool mayStart);

    /// Offers a mission of the table, as soon as no prompt is in the way.
    void tryStartMission(int index);

    bool isRunning() const { return running_; }
    int secondsLeft() const { return secondsLeft_; }
    /// The mission that is offered or running, or was last.
    const MissionData& currentMission() const { return current_; }

private:
    friend class Immortal<MissionController>;
    MissionController();

    bool canStartMission(int level) const;
    void promptAllRemoved();
    void showMissionRewardInfoPrompt(int index);
    void sureButtonClicked(int index);
    void startMission(int index);
    void updateTimer(float seconds);
    void tryEndMission(bool success);
    void endMission(bool success);
    void removeMissionLayer();
    Dictionary currentMissionReward() const;
    void payReward();
    void dismissResult();
    void removeResultLayer();

    MissionControllerProrocol* delegate_ = nullptr;
    bool enabled_ = false;
    bool running_ = false;  // From the acceptance until the result has gone.
    bool paused_ = false;
    bool ended_ = false;  // The result is on screen.

    MissionData current_;
    int secondsLeft_ = 0;
    float sinceLastSecond_ = 0;
    std::optional<int> pendingStart_;
    std::optional<bool> pendingSuccess_;

    Ref<Node> offer_;
    Ref<MissionLayer> missionLayer_;
    Ref<Node> resultLayer_;
};

}  // namespace lagoon
