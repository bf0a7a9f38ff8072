#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// One chest of the daily missions, as it stands when it is made: locked, jumping to be claimed, or open.
class DailyMissionRewardModel : public Node {
public:
    /// Posted on a tap, with the chest's index as an integer.
    static constexpr std::string_view NOTIFICATION_REWARD_MODEL_DID_CLICK = "reward_model_did_click";

    explicit DailyMissionRewardModel(int uid);

private:
    void jump(Node& chest, Node& glow);
};

}  // namespace lagoon
