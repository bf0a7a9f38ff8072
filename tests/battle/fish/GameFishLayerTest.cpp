/*
 * Puts a fish layer on an empty stage and follows fish, shoals, baits and freezes through game
 * time. The fixture is also the layer's delegate: it records each catch that the layer reports and
 * takes the picture off the stage. Tests add fish through the bait calls, let the driver run the
 * clock, and then look at the list of live fish. Freezing by the pause prop and pausing the layer
 * are separate states, and several tests check that one does not undo the other.
 */
#include <set>

#include "battle/fish/GameBaitLayer.h"
#include "battle/fish/GameFishLayer.h"
#include "foundation/helper/GameHelper.h"
#include "support/GameTest.h"

namespace lagoon {
namespace {

/// A fish layer on an empty stage, with the timed spawning off.
class FishLayer : public GameTest, public GameFishLayerDelegate {
protected:
    void SetUp() override {
        sea = emptyStage().addChild(GameFishLayer::create()).get();
        GameHelper::addSpriteFramesWithFile("cannons.plist");
        sea->setDelegate(this);
        sea->fishDriveAway();
        // Nothing else on this stage passes the time on to the layer, so fishUpdate() has to be
        // scheduled here.
        sea->schedule("update", 0, [this](float seconds) { sea->fishUpdate(seconds); });
    }

    void gameFishLayerFishDidCaptured(GameFish& fish) override {
        paid.push_back(fish.getFishType());
        fish.getFishSprite()->removeFromParent();
    }

    Ref<GameFish> add(FishType kind) {
        sea->baitFish(std::vector{BaitedFish{kind}});
        // The last entry is the new fish because baitFish() puts it into the sea at once, at the
        // end of the list.
        return sea->liveFish().back();
    }

    void waitForLiveFish() {
        driver().waitUntil("a live fish", [this] { return !sea->liveFish().empty(); });
    }
    void waitForShoalEnd() {
        driver().waitUntil(
            "the shoal's end", [this] { return !sea->isShoalInProgress(); }, 60);
    }

    GameFishLayer* sea = nullptr;
    std::vector<FishType> paid;
};

TEST_F(FishLayer, EveryKindCrossesTheSeaAndIsLetGo) {
    for (const auto& [kind, info] : GameHelper::getFishInfo()) {
        if (kind != FishKind::WhiteShark) add(kind);
    }
    std::set<FishType> seen;
    // The driver asks this again and again while it waits, so the condition also serves to note
    // which kinds have come into view.
    const auto allGone = [&] {
        for (const Ref<GameFish>& fish : sea->liveFish()) {
            if (Director::shared().visibleRect().contains(fish->bodyPosition()))
                seen.insert(fish->getFishType());
        }
        return sea->liveFish().empty();
    };
    driver().waitUntil("an empty sea", allGone, 90);
    // One school of minifish in ten starts above the sea, and never shows.
    seen.insert(FishKind::MiniFish);
    EXPECT_EQ(seen.size(), 34u);
    EXPECT_TRUE(sea->children().empty());
}

TEST_F(FishLayer, EveryKindCanBeCaughtEvenWhileFrozen) {
    sea->usePauseProp();
    for (const auto& [kind, info] : GameHelper::getFishInfo()) {
        if (kind != FishKind::WhiteShark) sea->captureFish(add(kind));
    }
    sea->addBombFish(1);
    EXPECT_EQ(sea->liveFish().back()->getFishLevel(), 10);
    sea->captureFish(sea->liveFish().back());
    driver().wait(1);
    // These are the 34 kinds added above and the bomb fish.
    EXPECT_EQ(paid.size(), 35u);
}

TEST_F(FishLayer, ARetiredKindIsRefused) {
    EXPECT_EQ(GameFish::createWithFishType(FishKind::Retired), nullptr);
    EXPECT_FALSE(Log::takeProblems().empty());
}

TEST_F(FishLayer, TimedSpawnsStopAtTheLimitButBaitsDoNot) {
    sea->beginAddfish();
    size_t most = 0;
    for (int second = 0; second < 40; ++second) {
        driver().wait(1);
        most = std::max(most, sea->liveFish().size());
    }
    // An exact match shows both that spawning fills the sea up to the limit and that no sample
    // found it beyond.
    EXPECT_EQ(most, 40u);
    // With 41 whales the count passes 40 by the bait alone, however many fish have left by now.
    sea->baitFish(std::vector{BaitedFish{FishKind::Whale, 41}});
    EXPECT_GT(sea->liveFish().size(), 40u);
}

TEST_F(FishLayer, AllSixteenShoalsCrossWithEveryFishInReach) {
    for (ShoalType type = 1; type <= 16; ++type) {
        sea->addFishShoal(type, isBaitShoal(type));
        // The full list is copied at the start, to be compared with the fish that came within
        // reach once the shoal is over.
        const FishList members = driver().first<FishShoal>()->fishes();
        std::set<Ref<GameFish>> reached;
        const auto ended = [&] {
            // Members become live at different times, so they are gathered at every look; the set
            // ignores those already seen.
            reached.insert(sea->liveFish().begin(), sea->liveFish().end());
            return !sea->isShoalInProgress();
        };
        driver().waitUntil("the shoal's end", ended, 90);
        EXPECT_EQ(reached.size(), members.size()) << "type " << type;
        EXPECT_TRUE(sea->liveFish().empty()) << "type " << type;
    }
}

TEST_F(FishLayer, AShoalFishIsCaughtWhereItSwims) {
    sea->addFishShoal(12, false);
    driver().wait(8);
    const Ref<GameFish> fish = sea->liveFish().front();
    const Vec2 place = fish->bodyPosition();
    EXPECT_FALSE(fish->runDefenseAction());
    sea->captureFish(fish);
    driver().wait(0.2f);
    // The catch must take the fish out of the shoal's movement, or it would drift on with the
    // others while it struggles.
    EXPECT_EQ(fish->bodyPosition(), place);
    driver().wait(1);
    EXPECT_EQ(paid.size(), 1u);
}

TEST_F(FishLayer, AShoalThatSetsOutFrozenSwimsOnAfterwards) {
    sea->usePauseProp();
    sea->addFishShoal(1, false);
    driver().wait(30);
    EXPECT_TRUE(sea->liveFish().empty());
    sea->cancelPauseProp();
    waitForLiveFish();
    waitForShoalEnd();
}

TEST_F(FishLayer, AShoalWithNoFishLeftInSightIsStillHeldAndReleased) {
    sea->addFishShoal(kSharkShoal, true);
    waitForLiveFish();
    // The loop runs over a copy, so it stays valid even if captureFish() changes the live list.
    for (const Ref<GameFish>& fish : FishList(sea->liveFish())) sea->captureFish(fish);
    sea->pause();
    driver().wait(40);
    // With no live fish left, the shoal must still stand still while the layer is paused. If its
    // clock ran on, it could end during these 40 seconds.
    EXPECT_TRUE(sea->isShoalInProgress());
    sea->resume();
    waitForShoalEnd();
}

TEST_F(FishLayer, TheEndOfOneShoalLeavesAnotherInReach) {
    sea->addFishShoal(kSharkShoal, true);
    driver().wait(19);
    sea->addFishShoal(kWhaleShoal, true);
    driver().wait(11);
    // The first shoal set out 30 seconds ago and the second 11. Clearing up after the first must
    // not take the second one's fish out of the live list.
    EXPECT_GT(sea->liveFish().size(), 6u);
}

TEST_F(FishLayer, TheEndOfAPauseDoesNotEndThePauseProp) {
    const Ref<GameFish> fish = add(FishKind::Whale);
    sea->usePauseProp();
    sea->baitFish(kSharkShoal);
    sea->pause();
    // This ends only the pause of the line before; the prop still holds the fish and the baited
    // shoal.
    sea->resume();
    const Vec2 place = fish->bodyPosition();
    driver().wait(1);
    EXPECT_EQ(fish->bodyPosition(), place);
    EXPECT_FALSE(sea->isShoalInProgress());

    sea->cancelPauseProp();
    // The second call must do nothing, or the waiting shoal would be sent out twice.
    sea->cancelPauseProp();
    driver().wait(1);
    EXPECT_NE(fish->bodyPosition(), place);
    EXPECT_EQ(driver().all<FishShoal>().size(), 1u) << "the bait's shoal waited, and comes once";
}

TEST_F(FishLayer, ATortoiseHidesInItsShellAndThenSwimsOn) {
    const Ref<GameFish> tortoise = add(FishKind::Tortoise);
    Sprite& body = *tortoise->getFishSprite();
    // Both attempts get the same draw of 0, so only the place decides: refused at a height of 150,
    // allowed at 200.
    Random::setSource([] { return 0; });
    body.setPosition({284, 150});
    sea->defendFishWithArray({tortoise});
    EXPECT_FALSE(tortoise->isDefending()) << "too near the cannon";

    body.setPosition({284, 200});
    sea->defendFishWithArray({tortoise});
    Random::setSource({});
    driver().wait(1.5f);
    EXPECT_EQ(body.position(), Vec2(284, 200));
    driver().wait(3);
    EXPECT_EQ(tortoise->defenseRemaining(), 0);
    EXPECT_EQ(body.position().x > 284, body.isFlippedX());
    // The check above would also pass for an unflipped tortoise that never moved, since 284 > 284
    // is false as well.
    EXPECT_NE(body.position().x, 284);
}

TEST_F(FishLayer, HitsNeedAFishInSightAndTouchingItsRectangle) {
    const Ref<GameFish> whale = add(FishKind::Whale);
    Sprite& body = *whale->getFishSprite();
    body.setRotation(0);
    const auto net = sea->addChild(Sprite::create(Size{80, 80}));
    const auto hitsAt = [&](Vec2 fish, Vec2 weapon) {
        body.setPosition(fish);
        net->setPosition(weapon);
        return GameHelper::hitCheckWithNetAndFish(*net, *whale);
    };
    // The whale reaches 80 to either side, and the net a quarter of its width.
    EXPECT_TRUE(hitsAt({200, 160}, {299, 160}));
    // The limit lies at 200 + 80 + 20 = 300, so the net hits at 299 and misses here.
    EXPECT_FALSE(hitsAt({200, 160}, {301, 160}));
    EXPECT_TRUE(hitsAt({-79, 160}, {-50, 160}));
    // The net lies on the whale both times. At -79 the whale's edge shows at 1, but at -81 it ends
    // at -1, out of sight, and cannot be hit.
    EXPECT_FALSE(hitsAt({-81, 160}, {-50, 160}));
}

TEST_F(FishLayer, EachUnitOfBaitCallsItsOwnFish) {
    const auto baits = sea->parent()->addChild(GameBaitLayer::create());
    baits->setupWithFishLayer(*sea);
    baits->addBaitReadyForUsing(308, 1, false);
    baits->addBaitReadyForUsing(308, 2, false);
    // Both additions of bait 308 share one node, yet they count as 1 + 2 units and call three fish
    // below.
    EXPECT_EQ(baits->children().size(), 1u);
    baits->takeAllBaitsEffective(false);
    driver().wait(3.2f);

    EXPECT_TRUE(baits->children().empty());
    EXPECT_TRUE(sea->isInBait());
    EXPECT_EQ(sea->liveFish().size(), 3u);
    for (const Ref<GameFish>& fish : sea->liveFish()) EXPECT_TRUE(isGoldFish(fish->getFishType()));
}

}  // namespace
}  // namespace lagoon
