/*
 * Checks the daily missions both directly and on screen. Progress reported to the shared
 * DailyMission object turns into points when a mission reaches its target, points unlock chests,
 * and a chest pays coins. That state is saved, restored and reset with the day. Progress is
 * dropped until start() has been called, so tests that do not open a prepared screen call
 * newPlayer() and start() first.
 */
#include "features/FeatureTest.h"
#include "features/missions/DailyMission.h"
#include "features/missions/DailyMissionLayer.h"
#include "foundation/popups/GameSubLayerManager.h"

namespace lagoon {
namespace {

using enum DailyMission::MissionType;

class DailyMissionTest : public FeatureTest {
protected:
    static DailyMission& missions() { return DailyMission::getInstance(); }
    // Adds the whole target at once, so the mission ends up complete whatever progress it already
    // had.
    static void finish(DailyMission::MissionType type) {
        missions().dailyMissionMadeProgress(type, missions().getOneMissionTotal(type));
    }
    void tapAndWait(std::string_view name) {
        driver().tap(name);
        driver().wait(1);
    }
};

TEST_F(DailyMissionTest, AMissionEarnsItsPointsOnceWhenItReachesItsTarget) {
    newPlayer();
    EXPECT_FALSE(missions().dailyMissionMadeProgress(Purchase, 1)) << "dropped before the start";
    missions().start();
    // A reference to a running count, which must be taken before the progress whose notices it is
    // to count.
    const int& finished = countPosts(DailyMission::NOTIFICATION_DAILY_MISSION_FINISHED);

    EXPECT_FALSE(missions().dailyMissionMadeProgress(CatchFish, 199));
    EXPECT_TRUE(missions().dailyMissionMadeProgress(CatchFish, 1));
    // Still answers true past the target, but progress stays at 200 and neither points nor a
    // second notice are added.
    EXPECT_TRUE(missions().dailyMissionMadeProgress(CatchFish, 1));
    EXPECT_FALSE(missions().dailyMissionMadeProgress(Unknown, 1000));
    finish(Purchase);

    EXPECT_EQ(missions().getOneMissionProgress(CatchFish), 200);
    EXPECT_EQ(missions().getCurrentPoint(), 30);
    EXPECT_EQ(finished, 2);
}

TEST_F(DailyMissionTest, AChestPaysOnceADayAlsoAcrossARestart) {
    newPlayer();
    missions().start();
    const auto coinsFromChests = [] {
        const long before = data().getUserCoins();
        // Chest 1 is asked for twice to catch a double payment, chest 2 is still out of reach with
        // one mission done, and 99 must pay nothing. One finished mission therefore yields 1000 in
        // total.
        for (int chest : {1, 1, 2, 99}) missions().getMissionReward(chest);
        return data().getUserCoins() - before;
    };
    EXPECT_EQ(coinsFromChests(), 0);
    finish(CatchFish);
    EXPECT_EQ(coinsFromChests(), 1000);

    data().saveGameData();
    missions().end();
    reloadFromDisk();
    missions().start();
    // The saved data already holds this mission as complete and chest 1 as paid, so finishing
    // again must bring no coins.
    finish(CatchFish);
    EXPECT_EQ(coinsFromChests(), 0);

    data().dailyMission.resetDailyMissionData();
    EXPECT_EQ(coinsFromChests(), 0);
    finish(CatchFish);
    EXPECT_EQ(coinsFromChests(), 1000);
}

TEST_F(DailyMissionTest, TheFinishTipCanBeSwitchedOff) {
    driver().showScreen("daily-finished");
    const long coins = data().getUserCoins();
    driver().tap(text("daily_mission_no_more_remind"));
    driver().tap("versus_display_gobg");
    tapAndWait(text("daily_mission_ok"));
    finish(CatchFish);
    EXPECT_FALSE(driver().sees(text("daily_mission_ok")));
    EXPECT_EQ(data().getUserCoins(), coins) << "no tap on the tip fired a shot";
}

TEST_F(DailyMissionTest, ThePanelPreviewsLockedChestsAndHandsOverClaimableOnes) {
    driver().showScreen("daily-preview");
    const long coins = data().getUserCoins();
    EXPECT_TRUE(driver().sees(text("daily_mission_you_can_get")));
    tapAndWait("close");

    tapAndWait("daily_libao2_1");
    EXPECT_TRUE(driver().sees(text("daily_mission_prompt_title")));
    EXPECT_FALSE(driver().sees("daily_libao2_1"));
    EXPECT_EQ(data().getUserCoins(), coins + 2000);
}

TEST_F(DailyMissionTest, AnOpenPanelTurnsWithTheDay) {
    driver().showScreen("daily");
    // Asserted first, since the absence checks below would prove nothing if the panel had not
    // shown it.
    ASSERT_TRUE(driver().sees("137"));
    driver().jumpClock(24 * 3600);
    driver().wait(2);
    for (const char* yesterdays : {"137", "daily_libao2_1", "daily_gou"})
        EXPECT_FALSE(driver().sees(yesterdays)) << yesterdays;
}

TEST_F(DailyMissionTest, ACardLeadsToWhereItsMissionIsDoneAndBack) {
    driver().showScreen("daily");
    const GameSubLayerManager& popups = GameSubLayerManager::sharedManager();
    const auto tapCard = [&](DailyMission::MissionType type) {
        tapAndWait(missions().getOneMissionTitle(type));
        return popups.getCurrentSubLayerTag();
    };
    EXPECT_EQ(tapCard(GetReward), GameSubLayerTag::GetReward);
    tapAndWait("top_close");
    // Finding this card shows that closing the reward pop-up led back to the panel; None means the
    // tap left no pop-up open.
    EXPECT_EQ(tapCard(CatchFish), GameSubLayerTag::None);
}

}  // namespace
}  // namespace lagoon
