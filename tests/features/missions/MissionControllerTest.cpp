/*
 * Drives the fish missions in battle: a lucky catch rolls an offer, accepting it starts the
 * countdown, and catches count toward the targets until the mission is won or its time runs out.
 * Prompts wait on a shared count of open pop-ups, which the tests raise and lower by hand through
 * offsetPromptCount(). A raise needs its matching lowering, or later prompts would stay held back.
 */
#include <set>

#include "features/FeatureTest.h"
#include "features/missions/MissionController.h"

namespace lagoon {
namespace {

using testing::ElementsAre;

// Two whales in 180 seconds, for 5000 coins.
constexpr int kWhaleMission = 9;

class MissionControllerTest : public FeatureTest {
protected:
    void SetUp() override { plainBattle(); }
    void TearDown() override {
        // The random source is shared, so it is cleared here too in case a test ends with one
        // still set.
        Random::setSource({});
        FeatureTest::TearDown();
    }

    static MissionController& missions() { return MissionController::sharedController(); }
    // Reports level 1, too low to roll an offer, so these catches only add progress.
    static void catchFish(FishType kind, int count) { missions().fishCaptured(kind, 1, count, true); }

    bool isOffering() { return driver().sees(text("fish_mission_title")); }
    bool showsLoss() { return driver().sees(text("mission_fai_title")); }
    void accept() { driver().tap(text("coinDeliveredOK")); }
    void begin(int index) {
        missions().tryStartMission(index);
        accept();
    }

    // A catch for which every draw of chance comes out as `roll`.
    static void luckyCatch(int level = 10, int roll = 0, bool byBullet = true) {
        Random::setSource([roll] { return roll; });
        missions().fishCaptured(FishKind::Jellyfish, level, 1, byBullet);
        Random::setSource({});
    }
};

TEST_F(MissionControllerTest, AnOfferNeedsABigFishABulletLuckARestAndRoomInTheDay) {
    DataClassMission& record = data().mission;
    // Each of the first five catches breaks one condition: level 9, a roll of 11, no bullet, 599
    // seconds of rest, ten missions today. An offer shows at once, so one check covers them. The
    // last catch sits exactly on the limits: level 10, roll 10, 600 seconds, nine missions.
    luckyCatch(9);
    luckyCatch(10, 11);
    luckyCatch(10, 0, false);
    record.lastDate = Clock::now() - 599;
    luckyCatch();
    record.lastDate = Clock::now() - 600;
    record.todayMissionCount = 10;
    luckyCatch();
    EXPECT_FALSE(isOffering());

    record.todayMissionCount = 9;
    luckyCatch(10, 10);
    EXPECT_TRUE(isOffering());
}

TEST_F(MissionControllerTest, TheChoiceWidensWithTheLevel) {
    const auto choicesAt = [](int level) {
        std::set<int> choices;
        // Draws often enough that missing a possible choice is very unlikely.
        for (int draw = 0; draw < 300; ++draw) choices.insert(getRandomMission(level));
        for (int index : choices) EXPECT_TRUE(isMissionAvailable(index, level)) << index;
        return choices.size();
    };
    EXPECT_THAT((std::array{choicesAt(2), choicesAt(5), choicesAt(70)}), ElementsAre(1, 3, 10));
}

TEST_F(MissionControllerTest, AWinPaysOnceAndStartsTheRest) {
    begin(2);
    // 12 caught against a target of 10 still shows as 10/10, and the whales below must change
    // neither count.
    catchFish(FishKind::ClownFish, 12);
    catchFish(FishKind::RedFish, 3);
    catchFish(FishKind::Whale, 9);
    EXPECT_TRUE(driver().sees("10/10"));
    EXPECT_TRUE(driver().sees(" 3/10"));

    catchFish(FishKind::RedFish, 7);
    catchFish(FishKind::Thorn, 3);
    catchFish(FishKind::Thorn, 1);
    driver().wait(1);
    EXPECT_EQ(data().getUserDiamonds(), 35);
    EXPECT_EQ(data().mission.getTodayMissionCount(), 1);
    EXPECT_FALSE(missions().isRunning());
    luckyCatch();
    EXPECT_FALSE(isOffering());
}

TEST_F(MissionControllerTest, TheCountdownStandsStillInAPauseAndEndsInALoss) {
    begin(0);
    missions().pause();
    driver().wait(5);
    missions().resume();
    // 5 + 59.5 would pass the mission's 60 seconds, so no loss here means the pause was left out.
    driver().wait(59.5f);
    EXPECT_FALSE(showsLoss());
    driver().wait(1);
    ASSERT_TRUE(showsLoss());

    driver().tap("achievement_close");
    driver().wait(0.5f);
    EXPECT_FALSE(missions().isRunning());
    EXPECT_EQ(data().getUserCoins(), 200);
}

TEST_F(MissionControllerTest, AWinUnderAPopUpIsPaidWhenThatCloses) {
    begin(kWhaleMission);
    MissionController::offsetPromptCount(1);
    catchFish(FishKind::Whale, 2);
    // Runs past the 180 second limit: a win made in time must not turn into a loss while its
    // payment waits.
    driver().wait(181);
    EXPECT_EQ(data().getUserCoins(), 200);
    MissionController::offsetPromptCount(-1);
    EXPECT_EQ(data().getUserCoins(), 5200);
}

TEST_F(MissionControllerTest, ALossUnderAPopUpCannotBeWonLate) {
    begin(kWhaleMission);
    MissionController::offsetPromptCount(1);
    driver().wait(181);
    catchFish(FishKind::Whale, 2);
    MissionController::offsetPromptCount(-1);
    EXPECT_TRUE(showsLoss());
    EXPECT_EQ(data().getUserCoins(), 200);
}

TEST_F(MissionControllerTest, AnOfferWaitsForPopUpsAndNoSecondIsRolledUnderIt) {
    MissionController::offsetPromptCount(1);
    missions().tryStartMission(kWhaleMission);
    EXPECT_FALSE(isOffering());
    MissionController::offsetPromptCount(-1);
    ASSERT_TRUE(isOffering());

    MissionController::offsetPromptCount(1);
    // This roll must be dropped, not queued behind the offer that is already on screen.
    luckyCatch();
    accept();
    catchFish(FishKind::Whale, 1);
    MissionController::offsetPromptCount(-1);
    EXPECT_FALSE(isOffering());
    catchFish(FishKind::Whale, 1);
    EXPECT_EQ(data().getUserCoins(), 5200);
}

}  // namespace
}  // namespace lagoon
