#include <set>
#include <typeinfo>

#include "Hands.h"
#include "battle/bars/GameUpgradeLayer.h"
#include "battle/fish/FishShoal.h"
#include "battle/scene/MainGameScene.h"
#include "battle/sea/ChangeBackground.h"
#include "data/DataManager.h"
#include "drive/BattleDriving.h"
#include "features/badges/BadgeCollectLayer.h"
#include "features/lottery/FortuneWheel.h"
#include "features/lottery/LuckyDrawBoxLayer.h"
#include "features/missions/MissionLayer.h"
#include "foundation/helper/GameHelper.h"
#include "support/GameTest.h"

namespace lagoon {
namespace {

DataManager& data() { return DataManager::sharedManager(); }

constexpr int kLastLevel = 55;

/// A whole career, from the first level to the last: each level is brought within one catch, and every
/// board, panel, lesson and question that comes is answered as a player would.
class LongGame : public GameTest {
protected:
    Hands& hands() {
        return hands_ ? *hands_ : hands_.emplace(driver(), [this] { noteWhatIsShown(); });
    }

    void noteWhatIsShown() {
        for (const Ref<Node>& node : driver().nodes()) seen.insert(typeid(*node).name());
        maps.insert(data().getNowUseBackgroundType());
    }

    bool wasSeen(const std::type_info& kind) const { return seen.contains(kind.name()); }

    /// Coins from the store, through the shop's coin page.
    void buyCoins() {
        const long before = data().getUserCoins();
        driver().tap("Shop");
        driver().wait(1);
        driver().tap("Coins");
        driver().wait(1);
        driver().tap(Director::shared().frameToWorld({278, 299}));
        driver().wait(3);
        ASSERT_GT(data().getUserCoins(), before) << "the store sold no coins";
        ASSERT_TRUE(hands().closeEverything());
    }

    /// Closes a level's board that brings a lucky box, and lets the box open on the wheel and on the lottery
    /// in turns, which chance alone would not see to in one career.
    bool closeBoxBoard() {
        const Ref<GameUpgradeLayer> board = driver().first<GameUpgradeLayer>();
        if (!board || board->info().unlockCode != LevelUnlock::kLuckyBox) return false;
        driver().wait(2);
        const bool wheel = boxes++ % 2 == 0;
        Random::setSource([draw = wheel ? 50 : 0]() mutable { return draw++; });
        tapButtonIn(driver(), *board);
        Random::setSource({});
        driver().wait(1);
        return true;
    }

    /// With nothing open, fish swim, a tap fires and the top bar opens its panels.
    void expectAPlayableBattle() {
        // A lesson holds the touches until it is followed.
        for (int taps = 0; taps < 20 && hands().pointedAt(); ++taps) hands().fire();
        ASSERT_TRUE(hands().closeEverything());
        driver().waitUntil("the end of a super weapon", [&] { return driver().probe("busy") == 0; });
        driver().waitUntil("fish", [&] { return driver().probe("fish") > 0; });
        driver().tap("Tasks");
        driver().wait(1);
        EXPECT_TRUE(hands().somethingIsOpen())
            << "the top bar did not answer at level " << data().getUserLevel();
        ASSERT_TRUE(hands().closeEverything());
    }

    std::optional<Hands> hands_;
    int boxes = 0;
    std::set<std::string> seen;
    std::set<int> maps;
};

TEST_F(LongGame, FromTheFirstLevelToTheLastEveryBoardIsAnsweredAndNothingSticks) {
    battle();
    for (int level = 1; level < kLastLevel; level = data().getUserLevel()) {
        if (data().getUserCoins() < 2000) {
            ASSERT_NO_FATAL_FAILURE(buyCoins());
        }
        // Maps and lottery draws are paid in diamonds; a player who wants them has them.
        if (data().getUserDiamonds() < 500) driver().execute("set diamonds 5000");
        driver().execute(formatText("set exp %d", GameHelper::expNeededAtLevel(level) - 1));
        for (int shots = 0; data().getUserLevel() == level; ++shots) {
            if (closeBoxBoard()) continue;
            if (!hands().answerOne()) hands().fire();
            ASSERT_LT(shots, 2000) << "stuck at level " << level;
        }
        driver().waitUntil("the level's board",
                           [&] { return driver().first<GameUpgradeLayer>() != nullptr; });
        closeBoxBoard();
        ASSERT_TRUE(hands().closeEverything()) << "at level " << data().getUserLevel();
        if (level % 5 == 0) {
            ASSERT_NO_FATAL_FAILURE(expectAPlayableBattle());
        }
    }
    EXPECT_EQ(data().getUserLevel(), kLastLevel);

    EXPECT_GE(maps.size(), 3u) << "the maps never changed";
    for (const auto* kind : {&typeid(ChangeBackground), &typeid(FishShoal), &typeid(MissionLayer),
                             &typeid(LuckyDrawBoxLayer), &typeid(FortuneWheel), &typeid(BadgeCollectLayer)}) {
        EXPECT_TRUE(wasSeen(*kind)) << kind->name() << " never came";
    }
    for (const SuperWeaponType weapon : kSuperWeapons) {
        EXPECT_TRUE(data().getExperienceSuperWeapon(weapon)) << "no trial of " << static_cast<int>(weapon);
    }
}

}  // namespace
}  // namespace lagoon
