/*
 * Fires the battle's bottom cannon and checks what a shot costs, which bullets it sends out, how
 * the multiple follows the balance, and how bullets end or pause; the last test feeds finger
 * swipes to the sword instead. The cannon tests shoot through one helper that waits out the
 * cool-down and hands back the volley, then compare coins, multiples and positions from before and
 * after.
 */
#include "battle/BarsTest.h"
#include "battle/cannon/GameFingurSword.h"
#include "foundation/codes/Notifications.h"

namespace lagoon {
namespace {

class GameCannonTest : public BarsTest {
protected:
    static constexpr Vec2 kSea{350, 200};

    /// Fires as soon as the cannon is ready.
    Shot fire(Vec2 target = kSea) {
        // A second shot in the same test would come back empty without this wait, because the
        // cannon refuses to fire while it cools down.
        driver().waitUntil("the cool-down", [] { return bottom().canFire(); });
        return bottom().fireBulletAtTarget(target);
    }
};

TEST_F(GameCannonTest, EachCannonFiresItsOwnVolleyAtItsOwnCost) {
    struct Case {
        int weapon;
        int cost;
        std::size_t bullets;
        std::string_view picture;
    };
    const Case cases[]{{1426, 20, 2, "bullet10.png"},    {1408, 30, 1, "bullet43.png"},
                       {1407, 40, 1, "bullet41.png"},    {1423, 50, 3, "bullet51.png"},
                       {1413, 60, 1, "bullet46_2.png"},  {1419, 70, 1, "bullet50.png"},
                       {1420, 80, 1, "bullet52.png"},    {1410, 90, 4, "bullet42.png"},
                       {1416, 100, 1, "shandian_1.png"}, {1401, 10, 1, "bullet8.png"}};
    bottom().setMultiple(5);
    for (const Case& one : cases) {
        SCOPED_TRACE(one.weapon);
        bottom().loadWeaponByType(WeaponCode{one.weapon}, true);
        const long before = data().getUserCoins();
        const Shot shot = fire();
        // The price is for the shot, not for each bullet: at multiple 5, weapon 1426 takes 5 * 20
        // = 100 coins for its volley of two.
        EXPECT_EQ(before - data().getUserCoins(), 5 * one.cost);
        // This has to stop the test on an empty volley, as the next lines read shot[0].
        ASSERT_EQ(shot.size(), one.bullets);
        EXPECT_EQ(shot[0]->getBullet()->pictureName(), one.picture);
        EXPECT_EQ(shot[0]->getMultiple(), 5);
        EXPECT_TRUE(bottom().fireBulletAtTarget(kSea).empty()) << "it has to cool down";
    }
}

TEST_F(GameCannonTest, AShortBalanceRefusesTheShotAndLowersTheMultiple) {
    run({"set multiple 10", "set coins 45"});
    EXPECT_TRUE(fire().empty());
    EXPECT_EQ(data().getUserCoins(), 45);
    EXPECT_EQ(GameCannon::multiple(), 2);
    EXPECT_TRUE(bottom().canFire());
}

TEST_F(GameCannonTest, TheLastShotKeepsTheMultipleThatItWasPaidAt) {
    run({"set multiple 10", "set coins 130"});
    EXPECT_EQ(fire().at(0)->getMultiple(), 10);
    // The shot takes 100 of the 130 coins. The 30 left cannot pay for multiple 10 again, so the
    // cannon's multiple drops while the bullet in flight keeps its 10.
    EXPECT_EQ(GameCannon::multiple(), 2);
}

TEST_F(GameCannonTest, TheFirstBadgeExchangeAlreadySaves) {
    run({"set multiple 10", "set coins 1000"});
    data().badgeChangeInfo.set("item_6", "0");
    postNotification(notice::kBadgeChangeToItem);
    fire();
    // The shot would cost 100 without the exchange, so 95 paid means that a stored "0" already
    // counts as one.
    EXPECT_EQ(data().getUserCoins(), 905);
}

TEST_F(GameCannonTest, AShotAtTheCannonItselfStillFliesOffAndIsDropped) {
    const Vec2 pivot = bottom().getCannonPosition();
    for (const float height : {0.0f, 10.0f, bottom().getCannon()->height() / 2}) {
        // The reference keeps the picture alive after the layer drops the bullet, so that its last
        // position can still be read.
        const Ref<Sprite> picture = fire(pivot + Vec2{0, height}).at(0)->getBullet();
        driver().waitUntil(
            "the bullet's end", [] { return bottom().getBulletLayer()->bullets().empty(); }, 4);
        EXPECT_FALSE(Director::shared().visibleRect().contains(picture->position()));
        // Aiming at the pivot itself gives a direction of length zero, which can end in NaN.
        // Comparisons with NaN are false, so such a position could pass the check above.
        EXPECT_TRUE(std::isfinite(picture->position().x) && std::isfinite(picture->position().y));
    }
}

TEST_F(GameCannonTest, PausingHoldsEveryKindOfBullet) {
    const Ref<Sprite> straight = fire().at(0)->getBullet();
    bottom().loadWeaponByType(WeaponCode::Candy, true);
    const Ref<Sprite> stepping = fire().at(0)->getBullet();
    const auto places = [&] { return std::pair(straight->position(), stepping->position()); };

    bottom().pauseBottom();
    const auto held = places();
    driver().wait(1);
    EXPECT_EQ(places(), held);

    bottom().resumeBottom();
    driver().wait(0.2f);
    // The two are compared one by one, since the pairs would already differ if just one bullet had
    // moved on.
    EXPECT_NE(places().first, held.first);
    EXPECT_NE(places().second, held.second);
}

TEST_F(GameCannonTest, TheSwordCutsOnlyWhileTheFingerIsFast) {
    const auto sword = GameFingurSword::createWithColor(GameFingurSwordColorType::White);
    const auto target = Sprite::create(Size{50, 20});
    target->setPosition({130, 100});
    const auto swipe = [&](float from, float to) {
        sword->addPoitsToLineList({.location = {to, 100}, .previousLocation = {from, 100}}, false);
    };

    swipe(110, 120.5f);
    EXPECT_EQ(sword->length(), 20);
    EXPECT_FALSE(sword->isHitByFirstPoint(*target));
    swipe(120, 130);
    EXPECT_TRUE(sword->isHitByFirstPoint(*target));
    swipe(130, 150);
    EXPECT_FALSE(sword->isHitByFirstPoint(*target)) << "the tip has passed it";

    swipe(150, 400);
    // With no new swipe, the blade shrinks by 100 a call until nothing is left.
    for (const int left : {300, 200, 100, 0}) {
        sword->modifyPoitLineList();
        EXPECT_EQ(sword->length(), left);
    }
}

}  // namespace
}  // namespace lagoon
