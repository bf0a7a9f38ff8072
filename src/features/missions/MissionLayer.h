#pragma once

#include <vector>

#include "features/missions/MissionData.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// What a running timed mission shows over the battle: a board with each fish and its count, and the
/// countdown. It takes no touches.
class MissionLayer : public Layer {
public:
    explicit MissionLayer(const MissionData& mission);

    void updateMissionBoard(const MissionData& mission);
    void updateMissionTimer(int secondsLeft);

    /// The height of one fish's row, here and in the offer.
    static constexpr float kRowHeight = 25;
    /// A fish's picture and a count, at the size of such a row.
    static Ref<Node> fishPicture(FishType kind);
    static Ref<CharMapLabel> countLabel(std::string_view text);

private:
    Ref<Node> getMissionBoard(const MissionData& mission);

    std::vector<Ref<CharMapLabel>> counts_;  // By slot.
    Ref<CharMapLabel> timer_;
};

}  // namespace lagoon
