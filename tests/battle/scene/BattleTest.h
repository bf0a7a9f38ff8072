#pragma once

#include "battle/bars/GameBottomLayer.h"
#include "battle/fish/GameFishLayer.h"
#include "battle/scene/SceneLayout.h"
#include "data/DataManager.h"
#include "drive/BattleDriving.h"
#include "features/missions/MissionController.h"
#include "support/GameTest.h"

namespace lagoon {

/// A new player's battle in an empty sea, with the missions and the unasked cannon trials held off.
class BattleTest : public GameTest {
protected:
    void SetUp() override {
        calmSea(battle());
        data().dailyMission.setNoRemind();
        MissionController::offsetPromptCount(1);
        data().userDefault.setValueForKey("Experience_CerberusCannon", true);
        data().userDefault.setValueForKey("Experience_ThunderboltCannon", true);
    }

    static MainGameScene& scene() { return theBattle(); }
    static DataManager& data() { return DataManager::sharedManager(); }
    static long coins() { return data().getUserCoins(); }

    /// The next touch of a net catches a fish of this kind.
    static void doom(FishType kind) { data().addAllFishScoreWithType(kind, 100000); }

    /// Nothing holds the battle up.
    static testing::AssertionResult isFree() {
        if (scene().isPaused()) return testing::AssertionFailure() << "the battle is paused";
        if (scene().isBusy()) return testing::AssertionFailure() << "the battle is busy";
        if (MainGameScene::isDimmed()) return testing::AssertionFailure() << "the battle is dimmed";
        if (scene().bottomLayer().isTrial()) return testing::AssertionFailure() << "a trial is on";
        return testing::AssertionSuccess();
    }

    static constexpr Vec2 kOpenWater{284, 200};
};

}  // namespace lagoon
