#pragma once

#include "features/missions/DailyMission.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// The card of one daily mission, as it stands when the card is made: the task, the progress and the points.
class DailyMissionModel : public Node {
public:
    /// Posted on a tap, with the mission's type as an integer.
    static constexpr std::string_view NOTIFICATION_CONTENT_MODEL_DID_CLICK = "content_model_did_click";

    explicit DailyMissionModel(DailyMission::MissionType type);

private:
    void addProgress(int progress, int total);
    void addPoints(int points, bool finished);
};

}  // namespace lagoon
