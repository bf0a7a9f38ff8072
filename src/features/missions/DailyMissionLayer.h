#pragma once

#include "features/missions/DailyMission.h"
#include "foundation/Prelude.h"
#include "foundation/popups/GameSubLayer.h"

namespace lagoon {

/// The pop-up of daily missions: eight cards around the day's points, and the chests on a track below. A
/// card leads to where its mission is done; a chest shows what it holds, or hands it over.
class DailyMissionLayer : public GameSubLayer {
public:
    DailyMissionLayer(GameSubLayerTag tag, const Dictionary& info, bool record);
    ~DailyMissionLayer() override;
    static Ref<DailyMissionLayer> create(GameSubLayerTag tag, const Dictionary& info, bool record);

    /// Where chest `index`, from 1, stands among `count`.
    static Vec2 getBoxLocation(int index, int count);

    /// Explains the buttons that lead to rewards; does nothing while that is showing.
    void showRewardIcons();

private:
    void addFrame();
    void addLamps();
    void updateMissionContentDisplay();
    void updateMissionRewardDisplay();
    void missionModelDidClick(DailyMission::MissionType type);
    void rewardModelDidClick(int index);
    void didReceiveReward(const Value& info);
    void close();
    void leaveFor(GameSubLayerTag next);

    Ref<Label> pointsLabel_;
    Ref<Node> cards_;
    Ref<Node> chests_;
    WeakRef<Node> iconsLayer_;
};

}  // namespace lagoon
