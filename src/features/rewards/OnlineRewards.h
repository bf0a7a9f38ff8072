#pragma once

#include "features/rewards/OnlineRewardsDelegate.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// The countdown to the next reward for time spent in battle. It blinks through its last seconds, tells its
/// delegate once, and then stops counting.
///
/// Each wait is started with `setUpdataTime`, `setCounting(true)` and `updateTimeDisplay`.
class OnlineRewards : public Layer {
public:
    explicit OnlineRewards(int seconds);
    static Ref<OnlineRewards> creatWithTime(int seconds) { return make<OnlineRewards>(seconds); }

    void setDelegate(OnlineRewardsDelegate* delegate) { delegate_ = delegate; }
    bool isCounting() const { return counting_; }
    void setCounting(bool counting) { counting_ = counting; }

    void setUpdataTime(int seconds);
    /// Makes the count stop at its next second, without a word to the delegate.
    void resetUpgradeTimeLeft() { timeLeft_ = -1; }
    /// Shows the time, of at most an hour, and restarts the count; stops it when not counting.
    void updateTimeDisplay();

    /// A framed board to present the reward on, and two empty frames for its items.
    void setUpDisPlay();
    static void showGiftWithArray(Node& parent);

private:
    void setUpgradeTime();
    void timeCount();
    void passOneSecond();
    void timeLabelBlinks();
    void showTime();

    static inline int timeLeft_ = 0;

    OnlineRewardsDelegate* delegate_ = nullptr;
    Ref<Label> label_;
    bool counting_ = false;
};

}  // namespace lagoon
