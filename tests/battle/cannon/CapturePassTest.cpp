/*
 * Fires bullets at fish that do not move and checks what each capture pass reports. A pass goes
 * through the layer's bullets and the fish it is given, and sorts the fish touched into caught,
 * escaped and stunned. Every test picks the luck first, because the random draw decides between a
 * catch and an escape. The combo count is static and so is shared by all bullet layers, while the
 * fish list belongs to the fixture and grows with each fish added.
 */
#include "battle/BarsTest.h"
#include "battle/cannon/GameBoomerangBall.h"
#include "battle/cannon/GameBulletBall.h"
#include "battle/cannon/GameBulletLaser.h"
#include "battle/cannon/GameBulletNormal.h"
#include "battle/cannon/GameBulletThunderbolt.h"
#include "battle/cannon/GameCandyBall.h"
#include "battle/fish/GameFish.h"

namespace lagoon {
namespace {

using Kind = ChallengeBulletType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A bullet layer and some motionless fish of the test's own, beside the battle's.
class CapturePassTest : public BarsTest {
protected:
    static constexpr Vec2 kMiddle{284, 160};

    void SetUp() override {
        BarsTest::SetUp();
        layer_ = theBattle().addChild(GameBulletLayer::create());
    }

    // The lowest draw always catches; the highest never catches a turtle.
    static void beLucky() {
        Random::setSource([] { return 0; });
    }
    static void beUnlucky() {
        Random::setSource([] { return 29'999; });
        data().addAllFishScoreWithType(FishKind::Tortoise, -1'000'000);  // far from a guaranteed catch
    }

    // The fish stays in the list for the rest of the test, so later passes are offered it again
    // even after it was caught.
    Ref<GameFish> addFish(Vec2 position) {
        const auto fish = GameFish::createWithFishType(FishKind::Tortoise);
        theBattle().addChild(fish->getFishSprite(), position);
        return fish_.emplace_back(fish);
    }

    // The bullet is placed before the layer gets it, so that the next pass already finds it at the
    // right spot.
    template <class Bullet>
    Ref<Bullet> shoot(Ref<Bullet> bullet, Vec2 position) {
        bullet->getBullet()->setPosition(position);
        layer_->addBullets(Shot{bullet});
        return bullet;
    }

    // The 5 is the multiple, which comes back in the record of a catch.
    Ref<GameBulletNormal> shootNormal(Vec2 position, WeaponCode weapon = WeaponCode::Basic) {
        return shoot(GameBulletNormal::create(10, Kind::Ordinary, 5, weapon), position);
    }

    const CaptureResult& pass() { return layer_->checkFishCapture(fish_); }

    /// Plays until the bullet is spent, and answers how often a fish escaped it.
    int escapesUntilSpent(const GameBullet& bullet) {
        std::size_t escapes = 0;
        // The condition does the work here: each time it is asked it makes one pass and adds the
        // escapes, so passes and movement take turns.
        driver().waitUntil("the bullet's end", [&] {
            escapes += pass().hitFish.size();
            return bullet.getBulletStatus() == BulletStatus::Dismissed;
        });
        return static_cast<int>(escapes);
    }

    Ref<GameBulletLayer> layer_;
    FishList fish_;
};

TEST_F(CapturePassTest, AFishIsCaughtOnceButMayEscapeTwice) {
    const auto fish = addFish(kMiddle);
    beUnlucky();
    shootNormal(kMiddle);
    shootNormal(kMiddle);
    // Both bullets touch the fish in the same pass, and an escape leaves it free for the second,
    // so it is listed twice.
    EXPECT_THAT(pass().hitFish, ElementsAre(fish, fish));
    EXPECT_THAT(pass().hitFish, IsEmpty()) << "a net is spent by its first touch";

    beLucky();
    shootNormal(kMiddle);
    const auto late = shootNormal(kMiddle);
    const CaptureResult& result = pass();
    ASSERT_THAT(result.capturedFish, SizeIs(1));
    EXPECT_EQ(result.capturedFish[0].multiple, 5);
    // The first bullet caught the fish, so the second finds nothing to touch and flies on.
    EXPECT_EQ(late->getBulletStatus(), BulletStatus::Flying);
}

TEST_F(CapturePassTest, ANetFinishesItsAnimationAfterItsBulletHasGone) {
    addFish(kMiddle);
    // The weak reference leaves the layer as the bullet's owner. A strong one would keep the
    // bullet alive and defeat the check below. The sprite is held strongly because it has to be
    // looked at after the bullet has gone.
    const WeakRef<GameBullet> bullet = shootNormal(kMiddle);
    const Ref<Sprite> net = bullet.lock()->getBullet();
    pass();
    // The first pass turns the bullet into a net, and the second drops the spent bullet from the
    // layer.
    pass();
    EXPECT_TRUE(bullet.expired());
    EXPECT_EQ(net->pictureName(), "8_13net.png");
    EXPECT_NE(net->parent(), nullptr);
    driver().wait(1.2f);
    EXPECT_EQ(net->parent(), nullptr);
}

TEST_F(CapturePassTest, TheComboGrowsWithEachCatchAndBreaksOnAMiss) {
    beLucky();
    // Fish caught in earlier rounds are still in the list, but they are not caught again and do
    // not raise the combo.
    for (const int combo : {1, 2, 3}) {
        const auto fish = addFish(kMiddle);
        shootNormal(kMiddle);
        pass();
        EXPECT_EQ(fish->catchRecord.comboNumber, combo);
    }
    beUnlucky();
    addFish(kMiddle);
    shootNormal(kMiddle);
    pass();
    EXPECT_EQ(GameBulletLayer::doubleHitCount, 1);
}

TEST_F(CapturePassTest, AllTheCatchesOfABallShareOneComboNumber) {
    beLucky();
    // Both catches get the 4 that is current when the ball meets its first fish. The count then
    // rises once for the whole ball, to 5, even though the catches fall into different passes.
    GameBulletLayer::doubleHitCount = 4;
    shoot(GameBulletBall::create(10, Kind::Ball, 1), kMiddle);
    for (int i = 0; i < 2; ++i) {
        const auto fish = addFish(kMiddle);
        pass();
        EXPECT_EQ(fish->catchRecord.comboNumber, 4);
    }
    EXPECT_EQ(GameBulletLayer::doubleHitCount, 5);
}

TEST_F(CapturePassTest, BouncingBulletsWearOutAfterTheirRebounds) {
    beUnlucky();
    addFish(kMiddle);
    // There is one fish and it always escapes, so the number of escapes is the number of touches
    // before the bullet is spent.
    EXPECT_EQ(escapesUntilSpent(*shoot(GameBulletBall::create(10, Kind::Ball, 1), kMiddle)), 5);
    EXPECT_EQ(escapesUntilSpent(
                  *shoot(GameBoomerangBall::create(10, Kind::Ordinary, 1, WeaponCode::Boomerang), kMiddle)),
              4);

    // Up and down through the fish: it is asked once between two edges, and the fifth edge is the last.
    const auto piercer = shoot(GameBulletBall::create(10, Kind::PenetratingBall, 1), {kMiddle.x, 20});
    // Straight up and down keeps the ball on the column of the fish, so it passes through it
    // between any two edges.
    piercer->setupVelocity({0, 6});
    EXPECT_EQ(escapesUntilSpent(*piercer), 5);
}

TEST_F(CapturePassTest, ACandyBallBouncesUntilItMeetsAFish) {
    const auto candy =
        shoot(GameCandyBall::create(10, Kind::Ordinary, 1, WeaponCode::Candy), {kMiddle.x, 20});
    candy->setupVelocity({0, 6});
    // Twenty seconds mean many bounces. With no fish about, none of them may wear the candy out or
    // let it leave the screen.
    driver().wait(20);
    EXPECT_EQ(candy->getBulletStatus(), BulletStatus::Flying);
    EXPECT_TRUE(Director::shared().visibleRect().contains(candy->getBullet()->position()));

    // The draw is set before the fish appears, so that the single touch counts as an escape.
    beUnlucky();
    addFish(kMiddle);
    EXPECT_EQ(escapesUntilSpent(*candy), 1);
}

TEST_F(CapturePassTest, TheKillerAndTheLaserAskEachFishInTheirLineOnce) {
    beUnlucky();
    addFish({kMiddle.x, 100});
    addFish({kMiddle.x, 200});
    // This fish stands aside from the line and must not be counted.
    addFish({100, 200});

    const auto killer = shootNormal({kMiddle.x, 20}, WeaponCode::Killer);
    killer->pierceTo({kMiddle.x, 300}, 1.5f);
    EXPECT_EQ(escapesUntilSpent(*killer), 2);
    // The fish escaped the killer, so the laser meets the same two again.
    EXPECT_EQ(escapesUntilSpent(*shoot(GameBulletLaser::create(10, Kind::Laser, 1), {kMiddle.x, 20})), 2);
}

TEST_F(CapturePassTest, LightningLeapsToNeighboursAndStunsThoseItDoesNotCatch) {
    beUnlucky();  // which also draws the longest chain, of five
    const auto struck = addFish(kMiddle);
    const auto left = addFish(kMiddle + Vec2{-110, 0});
    const auto right = addFish(kMiddle + Vec2{110, 0});
    // This fish and the next are 90 away from a neighbour, nearer than the 110 between the
    // neighbours and the struck fish, and still they are left out. Leaps are therefore measured
    // from the struck fish, which is about 142 and 200 away from these two.
    addFish(kMiddle + Vec2{110, 90});
    addFish(kMiddle + Vec2{-200, 0});

    const auto bolt = shoot(GameBulletThunderbolt::create(10, Kind::Ordinary, 1), {kMiddle.x, 20});
    // The bolt grows upwards from its lower end, so its vertical scale is its length.
    bolt->getBullet()->setAnchor(anchor::kBottom);
    CaptureResult result;
    driver().waitUntil(
        "the strike", [&] { return !(result = pass()).flashFish.empty(); }, 1);
    EXPECT_THAT(result.flashFish, ElementsAre(struck, left, right));
    // The chain makes five strikes among three fish: once the two neighbours have been hit, it
    // goes back to them. The list of escapes keeps the repeats, while the list of stunned fish
    // names each one once.
    EXPECT_THAT(result.hitFish, ElementsAre(struck, left, right, left, right));
    EXPECT_EQ(left->speedFactor(), 0);

    const float length = bolt->getBullet()->scaleY();
    driver().wait(0.55f);
    // The bolt stops growing when it strikes, and the stun wears off within the 0.55 seconds.
    EXPECT_EQ(bolt->getBullet()->scaleY(), length);
    EXPECT_EQ(left->speedFactor(), 1);
    EXPECT_FALSE(struck->getIsFlash());
}

TEST_F(CapturePassTest, ThrownNetsCatchAtMultipleOne) {
    beLucky();
    // The nets thrown for a new level reach the corner of the visible area, so this fish is placed
    // there, far from the bomb's net in the middle.
    const auto celebrated = addFish(GameHelper::visibleOrigin());
    const auto bombed = addFish(kMiddle);
    layer_->throwNetsForUpgrading();
    layer_->throwNetsForBombFish(kMiddle);
    EXPECT_THAT(pass().capturedFish,
                ElementsAre(testing::FieldsAre(celebrated, 1), testing::FieldsAre(bombed, 1)));
    // Catches from the celebration give no experience, while those from a bomb do.
    EXPECT_TRUE(celebrated->catchRecord.noExperience);
    EXPECT_FALSE(bombed->catchRecord.noExperience);
}

}  // namespace
}  // namespace lagoon
