#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Prelude.h"

namespace lagoon {

/// The day's eight missions, the points that they earn and the chests that the points open.
///
/// Everything is stored in the daily-mission record. This works on the record's own progress, and on copies
/// of its two tables, which the `request` operations bring up to date.
class DailyMission {
public:
    /// The numbers are the keys of the stored progress.
    enum class MissionType {
        Unknown = 0,
        CatchFish,
        CatchGoldFish,
        GetBadge,
        CaptureHammerWhale,
        CaptureWhaleFish,
        GetReward,
        Purchase,
        CaptureTortoiseFish,
    };

    enum class ChestStatus { Locked = -1, Claimable = 0, Received = 1 };

    // The names that the tables and the stored progress know the missions by.
    static constexpr std::string_view MISSION_NAME_CATCH_FISH = "catchFish";
    static constexpr std::string_view MISSION_NAME_CATCH_GOLD_FISH = "catchGoldFish";
    static constexpr std::string_view MISSION_NAME_GET_BADGE = "getBadge";
    static constexpr std::string_view MISSION_NAME_JOIN_CHALLENGE = "captureHammerWhale";
    static constexpr std::string_view MISSION_NAME_JOIN_FIGHT = "captureWhaleFish";
    static constexpr std::string_view MISSION_NAME_GET_REWARD = "getReward";
    static constexpr std::string_view MISSION_NAME_PURCHASE = "purchase";
    static constexpr std::string_view MISSION_NAME_STRENGTHEN = "captureTortoiseFish";

    /// Posted with the mission's type as text when a mission is finished.
    static constexpr std::string_view NOTIFICATION_DAILY_MISSION_FINISHED = "daily_mission_finished";
    static constexpr std::string_view NOTIFICATION_DAILY_MISSION_FINISH_TIP_CLOSED =
        "daily_mission_finish_tip_closed";
    /// Posted when the chests have been read again.
    static constexpr std::string_view NOTIFICATION_DAILY_MISSION_DID_GET_REWARD =
        "daily_mission_did_get_reward";
    /// Posted with the granted gifts and the chest's number when a chest is claimed.
    static constexpr std::string_view NOTIFICATION_DAILY_MISSION_DID_RECEIVE_REWARD =
        "daily_mission_did_receive_reard";
    /// Posted when a whole new day of missions has been loaded.
    static constexpr std::string_view NOTIFICATION_DAILY_MISSION_DID_GET_CONTENT =
        "daily_mission_did_get_content";

    static DailyMission& getInstance();

    /// Loads the day's data; does nothing more until after `end`.
    void start();
    void end() { started_ = false; }

    /// Answers whether the mission is finished now. The step that finishes it credits its points and posts
    /// "daily_mission_finished" with the type as text. Progress before the first `start` is dropped.
    bool dailyMissionMadeProgress(MissionType type, int amount);

    /// Grants a claimable chest and posts "daily_mission_did_receive_reard"; does nothing for any other.
    void getMissionReward(int index);

    /// The tip that announces a finished mission; none when the mission gives no points.
    Ref<Node> displayMissionFinishNotice(MissionType type) const;

    void requestMissionContentData();
    /// Posts "daily_mission_did_get_reward".
    void requestMissionRewardData();
    /// For the record to call when it has begun a new day.
    void loadMissionProgress();
    bool isMissionContentUpdated() const { return content_ && currentPoint_ != kPointsUnread; }
    bool isMissionRewardUpdated() const { return static_cast<bool>(rewards_); }

    // The missions. The tables know them by name.

    static std::string_view getNameByType(MissionType type);
    static MissionType getTypeByName(std::string_view name);
    std::vector<std::string> getAllMissionKey() const { return content_.keys(); }
    /// The target; the largest int for a mission that the table lacks, which can so never finish.
    int getOneMissionTotal(MissionType type) const;
    int getOneMissionPoint(MissionType type) const;
    int getOneMissionStatus(MissionType type) const;
    int getOneMissionProgress(MissionType type) const;
    bool isOneMissionFinished(MissionType type) const;
    std::string getOneMissionTitle(MissionType type) const;
    /// -1 before the points were first read.
    int getCurrentPoint() const { return currentPoint_; }

    // The chests, numbered from 1.

    std::vector<std::string> getAllRewardKey() const { return rewards_.keys(); }
    ChestStatus getOneRewardStatus(int index) const;
    int getOneRewardPoint(int index) const;
    Array getOneRewardGifts(int index) const;

    // Games played in the challenge and versus modes.

    void madeAChallengeGame() { ++challengeGames_; }
    void resetAChallengeGame() { challengeGames_ = 0; }
    int getMadeAChallengeGame() const { return challengeGames_; }
    void madeAKingOfFight() { ++fights_; }
    void resetAKingOfFight() { fights_ = 0; }
    int getMadeAKingOfFight() const { return fights_; }

private:
    static constexpr int kPointsUnread = -1;

    friend class Immortal<DailyMission>;
    DailyMission() = default;

    void updateOneMissionStatus(MissionType type, int status);
    void finishOneMission(MissionType type);

    bool started_ = false;
    Dictionary content_ = Dictionary::none();
    Dictionary rewards_ = Dictionary::none();
    Dictionary progress_ = Dictionary::none();
    int currentPoint_ = kPointsUnread;
    int challengeGames_ = 0;
    int fights_ = 0;
};

}  // namespace lagoon
