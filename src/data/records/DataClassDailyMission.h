#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The day's missions and chests, the progress made on them and the points earned.
/// The dictionaries it hands out are the stored ones.
class DataClassDailyMission {
public:
    void load(const Dictionary& section);
    Dictionary wrapData() const { return data_; }

    /// The mission table: {"list": {wire name: mission}}.
    Dictionary getAllListData() const;
    void setAllListData(const Dictionary& list);
    /// The chest table: {"awards": {index: chest}}.
    Dictionary getRewardData() const;
    void setRewardData(const Dictionary& rewards);
    /// Never none.
    Dictionary getProgressData();
    void resetProgressData();

    // Each of these three ends with updateRewardStatus().
    int getAllPoint();
    void setAllPoint(int points);
    void setRewardHaveGetStatus(int chest);
    /// Opens the chests that the points have reached, and tells the top bar whether one is waiting.
    void updateRewardStatus();

    bool isNoRemind() const;
    void setNoRemind();
    /// Whether `stamp` differs from the last one given.
    bool isNeedResetProgressData(std::string_view stamp);
    /// Starts a new day.
    void resetDailyMissionData();

private:
    void readListTable();
    void readRewardTable();

    Dictionary data_;
};

}  // namespace lagoon
