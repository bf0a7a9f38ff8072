/*
 * Checks the online reward countdown by its label and its alarm, with the fixture as the delegate
 * that counts alarms.
 */
#include "features/FeatureTest.h"
#include "features/rewards/OnlineRewards.h"

namespace lagoon {
namespace {

class OnlineRewardsTest : public FeatureTest, public OnlineRewardsDelegate {
protected:
    void SetUp() override {
        countdown_ = emptyStage().addChild(OnlineRewards::creatWithTime(0));
        countdown_->setDelegate(this);
    }

    // Refreshes the display by hand, so a test can read it before any time passes.
    void start(int seconds) {
        alarms_ = 0;
        countdown_->setUpdataTime(seconds);
        countdown_->setCounting(true);
        countdown_->updateTimeDisplay();
    }
    void timeisOver() override { ++alarms_; }

    Ref<OnlineRewards> countdown_;
    int alarms_ = 0;
};

TEST_F(OnlineRewardsTest, ShowsAtMostAnHour) {
    // The label shows one second less than was set and drops whole hours: 5400 becomes 5399, or
    // 1:29:59, shown as 00:29:59. Zero stays at zero.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00:00"}, {60, "00:00:59"}, {5400, "00:29:59"}, {7200, "00:59:59"}};
    for (const auto& [seconds, shown] : cases) {
        start(seconds);
        EXPECT_TRUE(driver().sees(shown)) << seconds;
    }
}

TEST_F(OnlineRewardsTest, AnyPositiveTimeRingsExactlyOnceAndThenStops) {
    for (int seconds : {0, 1, 2, 10}) {
        start(seconds);
        // Waits four seconds longer than needed, so a second ring would be caught.
        driver().wait(seconds + 4);
        EXPECT_EQ(alarms_, seconds > 0 ? 1 : 0) << seconds;
        EXPECT_FALSE(countdown_->isCounting());
        EXPECT_FALSE(driver().sees("00:00:00"));
    }
}

TEST_F(OnlineRewardsTest, BlinksOnlyInItsLastSecondsEvenAfterARestart) {
    const auto hidesWithin = [&](float seconds) {
        bool hidden = false;
        for (float time = 0; time < seconds; time += 0.25f) {
            driver().wait(0.25f);
            hidden |= !driver().first<Label>()->isVisible();
        }
        return hidden;
    };
    for (int round = 0; round < 2; ++round) {
        start(12);
        EXPECT_FALSE(hidesWithin(5));
        // The label hides at some moment with 7 to 4 seconds left. The next round restarts from
        // there, so blinking must stop again for its first 5 seconds.
        EXPECT_TRUE(hidesWithin(3));
    }
    EXPECT_EQ(alarms_, 0);
}

}  // namespace
}  // namespace lagoon
