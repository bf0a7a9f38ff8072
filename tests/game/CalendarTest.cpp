#include "Hands.h"
#include "data/DataManager.h"
#include "features/missions/DailyMission.h"
#include "support/GameTest.h"

namespace lagoon {
namespace {

DataManager& data() { return DataManager::sharedManager(); }

constexpr double kDay = 24 * 60 * 60;
/// Two minutes before midnight, UTC: on Wednesday 14 January 2026, and on New Year's Eve.
constexpr UnixTime kBeforeMidnight = 1768435080;
constexpr UnixTime kBeforeNewYear = 1798761480;

/// The day's missions and chests as the clock runs past midnight, into a new year, and back. The check-in,
/// which counts a day when the game starts, has scripts of its own.
class Calendar : public GameTest {
protected:
    /// Sets the battle going at `clock`, with no first-day board in the way.
    void startAt(UnixTime clock) {
        options.clock = clock;
        battle();
        ASSERT_TRUE(hands().closeEverything());
    }

    /// Two collected rewards finish a mission worth the first chest's points.
    void earnTheFirstChest() {
        missions().dailyMissionMadeProgress(DailyMission::MissionType::GetReward, 2);
        ASSERT_TRUE(hands().closeEverything());
    }

    /// Opens the first chest through the missions' panel; answers what it paid in coins.
    long openTheFirstChest() {
        const long before = data().getUserCoins();
        driver().tap("Tasks");
        driver().wait(1);
        if (driver().sees("daily_libao2_1")) driver().tap("daily_libao2_1");
        driver().wait(1);
        EXPECT_TRUE(hands().closeEverything());
        return data().getUserCoins() - before;
    }

    static DailyMission& missions() { return DailyMission::getInstance(); }
    static int rewardsCollected() {
        return missions().getOneMissionProgress(DailyMission::MissionType::GetReward);
    }

    Hands& hands() { return hands_ ? *hands_ : hands_.emplace(driver()); }

private:
    std::optional<Hands> hands_;
};

TEST_F(Calendar, MidnightDuringPlayEmptiesTheMissionsOnce) {
    startAt(kBeforeMidnight);
    earnTheFirstChest();
    EXPECT_GT(openTheFirstChest(), 0);
    EXPECT_EQ(openTheFirstChest(), 0);

    driver().wait(180);
    EXPECT_EQ(rewardsCollected(), 0);
    earnTheFirstChest();
    driver().wait(120);
    EXPECT_EQ(rewardsCollected(), 2) << "the new day was emptied twice";
    EXPECT_GT(openTheFirstChest(), 0);
    EXPECT_EQ(openTheFirstChest(), 0);
}

TEST_F(Calendar, NewYearsDayIsANewDay) {
    startAt(kBeforeNewYear);
    earnTheFirstChest();
    EXPECT_GT(openTheFirstChest(), 0);
    driver().wait(180);
    EXPECT_EQ(rewardsCollected(), 0);
    EXPECT_EQ(openTheFirstChest(), 0);
}

TEST_F(Calendar, AClockSetBackPaysNoChestTwice) {
    startAt(kBeforeMidnight - kDay / 2);
    earnTheFirstChest();
    EXPECT_GT(openTheFirstChest(), 0);
    for (const double jump : {-kDay, +kDay}) {
        driver().jumpClock(jump);
        driver().wait(5);
        EXPECT_EQ(openTheFirstChest(), 0) << "after a jump of " << jump / kDay << " days";
    }
}

}  // namespace
}  // namespace lagoon
