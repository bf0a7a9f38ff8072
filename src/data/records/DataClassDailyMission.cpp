/*
 * Keeps the daily mission state in one dictionary, data_, which load() takes from the save and
 * wrapData() hands back. Setting the points or marking a chest as received ends in
 * updateRewardStatus(), which opens chests and switches the sparkle on the mission button. When
 * the day changes, isNeedResetProgressData() reports a new stamp, and resetDailyMissionData()
 * reads both tables afresh and clears the points and the progress.
 */
#include "data/records/DataClassDailyMission.h"

#include "data/DataManager.h"
#include "data/StoredNumbers.h"
#include "data/records/ActivityItem.h"
#include "features/missions/DailyMission.h"
#include "foundation/codes/Notifications.h"

namespace lagoon {
namespace {

using activity::setStatus;
using activity::statusOf;

constexpr std::string_view kList = "k_all_list_data";
constexpr std::string_view kRewards = "k_reward_data";
constexpr std::string_view kProgress = "k_progress_data";
constexpr std::string_view kPoints = "k_All_point";
constexpr std::string_view kNoRemind = "k_no_more_remind";
constexpr std::string_view kStamp = "k_timestamp";

void sparkleMissionButton(bool on) {
    postNotification(notice::kShowBuildParticle, Dictionary{{"tag", "52"},
                                                            {"duration", StringFromFloatValue(0)},
                                                            {"enable", StringFromBoolValue(on)}});
}

}  // namespace

void DataClassDailyMission::load(const Dictionary& section) {
    data_ = orEmpty(section);
    // A table that could not be read was saved empty, and so vanished: it is read again, not a day later.
    if (getAllListData().empty()) readListTable();
    if (getRewardData().empty()) readRewardTable();
}

void DataClassDailyMission::readListTable() {
    setAllListData(orEmpty(DataManager::readModleFile("encrypted_DailyMission")));
}

void DataClassDailyMission::readRewardTable() {
    setRewardData(orEmpty(DataManager::readModleFile("encrypted_DailyMissionReward")));
}

Dictionary DataClassDailyMission::getAllListData() const { return data_[kList].dictionary(); }

void DataClassDailyMission::setAllListData(const Dictionary& list) { data_.set(kList, list); }

Dictionary DataClassDailyMission::getRewardData() const { return data_[kRewards].dictionary(); }

void DataClassDailyMission::setRewardData(const Dictionary& rewards) { data_.set(kRewards, rewards); }

Dictionary DataClassDailyMission::getProgressData() { return data_.ensureDictionary(kProgress); }

void DataClassDailyMission::resetProgressData() { data_.set(kProgress, Dictionary()); }

int DataClassDailyMission::getAllPoint() {
    // The chests are brought up to date first, so merely asking for the points can open a chest
    // and post a notification.
    updateRewardStatus();
    return IntValueFromString(data_[kPoints]);
}

void DataClassDailyMission::setAllPoint(int points) {
    data_.set(kPoints, StringFromIntValue(points));
    updateRewardStatus();
}

void DataClassDailyMission::setRewardHaveGetStatus(int chest) {
    const Value award = getRewardData()["awards"].dictionary()[chest];
    // The award is the stored entry itself, so the new status lands in data_. An index without a
    // chest is passed over.
    if (award.isDictionary()) setStatus(award, ActivityStatus::Received);
    updateRewardStatus();
}

void DataClassDailyMission::updateRewardStatus() {
    const int points = IntValueFromString(data_[kPoints]);
    const Dictionary awards = getRewardData()["awards"].dictionary();
    for (const auto& [index, award] : awards) {
        // Chests move from NotReached to Receivable and not back, so a Received chest stays as it
        // is. With 45 points, chests that cost 20 and 40 open and one that costs 60 stays shut.
        if (statusOf(award) == ActivityStatus::NotReached && IntValueFromString(award["expend"]) <= points) {
            setStatus(award, ActivityStatus::Receivable);
        }
    }
    // The last word is the one that counts: on if any chest waits, off if none does.
    for (const auto& [index, award] : awards) {
        const bool waits = statusOf(award) == ActivityStatus::Receivable;
        sparkleMissionButton(waits);
        if (waits) break;
    }
}

bool DataClassDailyMission::isNoRemind() const { return BoolValueFromString(data_[kNoRemind], false); }

void DataClassDailyMission::setNoRemind() { data_.set(kNoRemind, "1"); }

bool DataClassDailyMission::isNeedResetProgressData(std::string_view stamp) {
    if (data_[kStamp].text() == stamp) return false;
    // The stamp is stored before the answer, so a second call with the same stamp answers false
    // and the caller must act on the first true. An earlier stamp counts as different too.
    data_.set(kStamp, stamp);
    return true;
}

void DataClassDailyMission::resetDailyMissionData() {
    readListTable();
    readRewardTable();
    // This must follow the reading of the tables: setAllPoint() goes over the chests, and
    // Receivable ones from the old table would keep the button sparkling.
    setAllPoint(0);
    resetProgressData();
    DailyMission::getInstance().loadMissionProgress();
}

}  // namespace lagoon
