#pragma once

#include <functional>

#include "features/missions/MissionData.h"
#include "foundation/Prelude.h"

// The layers with which a timed mission begins and ends. Whoever asks for one also removes it.

namespace lagoon {

/// Lists the fish and the reward. It takes all touches, and accepting is the only way out.
Ref<Node> getMissionRewardInfoPrompt(const MissionData& mission, std::function<void()> onAccept);

/// A shade that lets touches through and, after a loss, a board whose close button calls `onClose` once.
Ref<Node> generateResultLayer(bool success, std::function<void()> onClose);

}  // namespace lagoon
