/*
 * Brings up the daily mission panel and a timed mission at several stages. Later stages are
 * reached by playing through the earlier ones: won and lost both start from running, which starts
 * from offer, while the chest preview and the reward icons start from dailyPanel. Progress is
 * reported to the shared mission objects, not to the layers.
 */
#include "data/DataManager.h"
#include "drive/Registry.h"
#include "features/missions/DailyMissionLayer.h"
#include "features/missions/MissionController.h"
#include "foundation/popups/GameSubLayerManager.h"

namespace lagoon {
namespace {

using enum DailyMission::MissionType;

// One chest is open, one can be claimed and the rest are locked.
void dailyPanel(Driver& driver) {
    driver.showScreen("battle");
    DataManager::sharedManager().dailyMission.setNoRemind();
    DailyMission& missions = DailyMission::getInstance();
    // Each of these missions is given its own full total, which finishes it. This comes before the
    // chest is claimed below, since the claim rests on finished missions.
    for (auto type : {GetReward, CatchGoldFish, Purchase})
        missions.dailyMissionMadeProgress(type, missions.getOneMissionTotal(type));
    missions.dailyMissionMadeProgress(CatchFish, 137);
    missions.getMissionReward(1);

    GameSubLayerManager::sharedManager().pushSubLayer(GameSubLayerTag::DailyMission, Dictionary::none(),
                                                      true);
    driver.wait(1);
}

void chestPreview(Driver& driver) {
    dailyPanel(driver);
    driver.tap("daily_libao1");
    driver.wait(1);
}

void rewardIcons(Driver& driver) {
    dailyPanel(driver);
    driver.first<DailyMissionLayer>()->showRewardIcons();
    driver.wait(0.5f);
}

void finishTip(Driver& driver) {
    driver.showScreen("battle");
    DailyMission::getInstance().dailyMissionMadeProgress(Purchase, 1);
    driver.wait(0.5f);
}

void offer(Driver& driver) {
    driver.showScreen("battle");
    MissionController::sharedController().tryStartMission(2);
    driver.wait(0.5f);
}

void running(Driver& driver) {
    offer(driver);
    driver.tap("use_bg");
    MissionController::sharedController().fishCaptured(FishKind::RedFish, 1, 3, false);
    driver.wait(1.5f);
}

void won(Driver& driver) {
    running(driver);
    MissionController& missions = MissionController::sharedController();
    // Reports the whole target for each slot, so the mission is won whatever running has already
    // caught.
    for (const auto& slot : missions.currentMission().usedSlots())
        missions.fishCaptured(slot.kind, 1, slot.target, false);
    driver.wait(1);
}

void lost(Driver& driver) {
    running(driver);
    // The time left is read after running has used some of it; one second more carries the wait
    // past the end.
    driver.wait(MissionController::sharedController().secondsLeft() + 1);
}

const Screens kScreens{
    {"daily", dailyPanel},         {"daily-preview", chestPreview}, {"daily-icons", rewardIcons},
    {"daily-finished", finishTip}, {"mission-offer", offer},        {"mission-running", running},
    {"mission-won", won},          {"mission-lost", lost},
};

}  // namespace
}  // namespace lagoon
