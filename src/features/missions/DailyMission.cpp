/*
 * Counts progress on the daily missions, adds up their points and hands out the chests. It works
 * on progress_, content_ and rewards_, which are loaded from the daily-mission record; until all
 * three are there, progress is not counted. Reports come in through dailyMissionMadeProgress,
 * which stores the new count, and on reaching the total marks the mission finished, credits its
 * points and posts a notification. Chests are claimed through getMissionReward, which goes by the
 * record and not by the copy.
 */
#include "features/missions/DailyMission.h"

#include <algorithm>
#include <array>
#include <limits>

#include "data/DataManager.h"
#include "features/missions/DailyMissionFinishTip.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

using MissionType = DailyMission::MissionType;

// Ties together the two ways a mission is looked up: content_ is keyed by `name`, progress_ by the
// number of `type` as text. A type without a row here has no name and so finds no content of its
// own.
struct Mission {
    MissionType type;
    std::string_view name;
    std::string_view titleKey;
};

// Three of the title keys date from tasks that have since become catches of a particular fish.
constexpr std::array kMissions{
    Mission{MissionType::CatchFish, DailyMission::MISSION_NAME_CATCH_FISH, "daily_mission_catch_fish"},
    Mission{MissionType::CatchGoldFish, DailyMission::MISSION_NAME_CATCH_GOLD_FISH,
            "daily_mission_catch_gold_fish"},
    Mission{MissionType::GetBadge, DailyMission::MISSION_NAME_GET_BADGE, "daily_mission_get_badge"},
    Mission{MissionType::CaptureHammerWhale, DailyMission::MISSION_NAME_JOIN_CHALLENGE,
            "daily_mission_participate_challenge"},
    Mission{MissionType::CaptureWhaleFish, DailyMission::MISSION_NAME_JOIN_FIGHT,
            "daily_mission_participate_fight"},
    Mission{MissionType::GetReward, DailyMission::MISSION_NAME_GET_REWARD, "daily_mission_get_reward"},
    Mission{MissionType::Purchase, DailyMission::MISSION_NAME_PURCHASE, "daily_mission_buy_in_shop"},
    Mission{MissionType::CaptureTortoiseFish, DailyMission::MISSION_NAME_STRENGTHEN,
            "daily_mission_make_strengthen"},
};

constexpr std::string_view kContentTotal = "value";
constexpr std::string_view kContentPoint = "taskNum";
constexpr std::string_view kContentStatus = "status";
constexpr std::string_view kRewardStatus = "status";
constexpr std::string_view kRewardPoint = "expend";
constexpr std::string_view kRewardArray = "award";
constexpr std::string_view kProgress = "k_progress";
constexpr std::string_view kStatus = "k_status";
// A mission counts as finished from 0 upwards, so an unfinished one needs a negative status.
constexpr int kUnfinished = -1;
constexpr int kFinished = 0;

DataClassDailyMission& record() { return DataManager::sharedManager().dailyMission; }

std::string keyOf(MissionType type) { return StringFromIntValue(static_cast<int>(type)); }

const Mission* findMission(MissionType type) {
    const auto found = std::ranges::find(kMissions, type, &Mission::type);
    return found == kMissions.end() ? nullptr : &*found;
}

DailyMission::ChestStatus statusOf(const Value& chest) {
    return static_cast<DailyMission::ChestStatus>(IntValueFromString(chest[kRewardStatus]));
}

}  // namespace

DailyMission& DailyMission::getInstance() {
    static Immortal<DailyMission> instance;
    return *instance;
}

void DailyMission::start() {
    if (started_) return;
    // Set before loading, because loadMissionProgress stops after the progress while this is
    // false.
    started_ = true;
    loadMissionProgress();
}

// Before start it refreshes progress_ alone. Afterwards it also renews the content, the points and
// the chests, and only then posts, so that listeners read the new state.
void DailyMission::loadMissionProgress() {
    progress_ = record().getProgressData();
    if (!started_) return;
    // The copies must turn with the day, or an open panel would offer yesterday's chests.
    requestMissionContentData();
    requestMissionRewardData();
    postNotification(NOTIFICATION_DAILY_MISSION_DID_GET_CONTENT);
}

void DailyMission::requestMissionContentData() {
    content_ = record().getAllListData()["list"].dictionary().deepCopy();
    currentPoint_ = record().getAllPoint();
}

// Without awards in the record the earlier copy stays and nothing is posted.
void DailyMission::requestMissionRewardData() {
    const Dictionary awards = record().getRewardData()["awards"].dictionary();
    if (!awards) return;
    rewards_ = awards.deepCopy();
    postNotification(NOTIFICATION_DAILY_MISSION_DID_GET_REWARD);
}

// Answers whether the mission is finished, so also true for one that was finished before, whose
// count then no longer moves. With 3 of 5 done, an amount of 2 finishes it; an amount of 4 does
// too and stores 7, as the count is not cut to the total.
bool DailyMission::dailyMissionMadeProgress(MissionType type, int amount) {
    if (!progress_ || !content_ || !rewards_) return false;
    if (isOneMissionFinished(type)) return true;

    const int progress = getOneMissionProgress(type) + amount;
    const bool finished = progress >= getOneMissionTotal(type);
    // Creates the mission's entry if need be, which updateOneMissionStatus relies on, so it has to
    // come first.
    progress_.ensureDictionary(keyOf(type)).set(kProgress, StringFromIntValue(progress));
    updateOneMissionStatus(type, finished ? kFinished : kUnfinished);
    // Comes after the status is written, so whoever hears the notification already finds the
    // mission finished.
    if (finished) finishOneMission(type);
    return finished;
}

void DailyMission::updateOneMissionStatus(MissionType type, int status) {
    progress_[keyOf(type)].dictionary().set(kStatus, StringFromIntValue(status));
}

void DailyMission::finishOneMission(MissionType type) {
    // Adds to the record's total and not to currentPoint_, then brings both to the same sum: 20
    // points and a mission worth 10 leave 30 in each.
    currentPoint_ = record().getAllPoint() + getOneMissionPoint(type);
    record().setAllPoint(currentPoint_);
    postNotification(NOTIFICATION_DAILY_MISSION_FINISHED, keyOf(type));
}

// Does nothing for a chest that is absent or not claimable. The chest is marked as received before
// its gifts are saved, and rewards_ is left as it is until requestMissionRewardData copies the
// record again.
void DailyMission::getMissionReward(int index) {
    const std::string uid = StringFromIntValue(index);
    const Value chest = record().getRewardData()["awards"][uid];
    if (chest.isNone() || statusOf(chest) != ChestStatus::Claimable) return;

    record().setRewardHaveGetStatus(index);
    GameHelper::saveGiftData(chest[kRewardArray].array(), "dailyMissionReward");
    postNotification(NOTIFICATION_DAILY_MISSION_DID_RECEIVE_REWARD,
                     Dictionary{{"array", chest[kRewardArray]}, {"uid", uid}});
}

// Gives null for a mission worth no points, so the caller must be ready to show nothing.
Ref<Node> DailyMission::displayMissionFinishNotice(MissionType type) const {
    const int points = getOneMissionPoint(type);
    return points < 1 ? nullptr : make<DailyMissionFinishTip>(points);
}

std::string_view DailyMission::getNameByType(MissionType type) {
    const Mission* mission = findMission(type);
    return mission ? mission->name : "";
}

MissionType DailyMission::getTypeByName(std::string_view name) {
    const auto found = std::ranges::find(kMissions, name, &Mission::name);
    return found == kMissions.end() ? MissionType::Unknown : found->type;
}

// A mission without a stated total gets the largest int, which keeps it from finishing; read as 0,
// it would be finished by its first report.
int DailyMission::getOneMissionTotal(MissionType type) const {
    const Value& total = content_[getNameByType(type)][kContentTotal];
    return total.text().empty() ? std::numeric_limits<int>::max() : IntValueFromString(total);
}

int DailyMission::getOneMissionPoint(MissionType type) const {
    return IntValueFromString(content_[getNameByType(type)][kContentPoint]);
}

// Reads the status that came with the content. Whether a mission is finished is decided by the one
// in progress_, in isOneMissionFinished.
int DailyMission::getOneMissionStatus(MissionType type) const {
    return IntValueFromString(content_[getNameByType(type)][kContentStatus]);
}

int DailyMission::getOneMissionProgress(MissionType type) const {
    return IntValueFromString(progress_[keyOf(type)][kProgress]);
}

bool DailyMission::isOneMissionFinished(MissionType type) const {
    const Value& status = progress_[keyOf(type)][kStatus];
    // A mission with no status yet is unfinished. It is tested apart because 0 already means
    // finished.
    return !status.isNone() && IntValueFromString(status) >= kFinished;
}

// An unknown mission has no title key, so its title is just the total as text.
std::string DailyMission::getOneMissionTitle(MissionType type) const {
    const Mission* mission = findMission(type);
    const int total = getOneMissionTotal(type);
    return mission ? GameHelper::formatStringByKey(mission->titleKey, total) : StringFromIntValue(total);
}

DailyMission::ChestStatus DailyMission::getOneRewardStatus(int index) const {
    return statusOf(rewards_[index]);
}

int DailyMission::getOneRewardPoint(int index) const {
    return IntValueFromString(rewards_[index][kRewardPoint]);
}

// Turns a missing list into an empty one, so callers can go through it without a test.
Array DailyMission::getOneRewardGifts(int index) const {
    const Array gifts = rewards_[index][kRewardArray].array();
    return gifts ? gifts : Array();
}

}  // namespace lagoon
