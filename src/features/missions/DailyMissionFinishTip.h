#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The note that a daily mission has earned its points. The battle can be played around it. It removes
/// itself and posts "daily_mission_finish_tip_closed".
class DailyMissionFinishTip : public Layer {
public:
    explicit DailyMissionFinishTip(int points);

private:
    Ref<Node> makeControls();
    void didCheckNoMoreRemind();
    void closeMissionFinishNotice();

    Ref<Sprite> checkMark_;
};

}  // namespace lagoon
