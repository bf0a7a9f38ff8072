#pragma once

#include <gmock/gmock.h>

#include "battle/bars/GameBottomLayer.h"
#include "data/DataManager.h"
#include "drive/BattleDriving.h"
#include "foundation/helper/GameHelper.h"
#include "support/GameTest.h"

namespace lagoon {

/// A new player's battle over an empty sea, so that no catch disturbs the coins.
class BarsTest : public GameTest {
protected:
    void SetUp() override { calmSea(battle()); }

    static DataManager& data() { return DataManager::sharedManager(); }
    static GameBottomLayer& bottom() { return theBattle().bottomLayer(); }

    void run(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) driver().execute(line);
    }
};

}  // namespace lagoon
