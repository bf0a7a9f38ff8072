/*
 * Tests the bag from its rules up to its screen. The picking rules run on bare slots with a loaded
 * player and no battle, while the screen tests open the pop-up, press its buttons by name and then
 * read the stock. Picks are only a plan: the stock changes when they are handed over, which on
 * screen happens as the bag closes.
 */
#include "EconomyTest.h"
#include "economy/bag/ArenaHours.h"
#include "economy/bag/Backpack.h"
#include "economy/bag/BagCell.h"

namespace lagoon {
namespace {

using Pick = BagSlots::Pick;

class BagTest : public EconomyTest {
protected:
    static void own(std::initializer_list<int> codes, int count) {
        for (const int code : codes) data().prop.addPropsWithType(code, count);
    }
};

TEST(ArenaHours, WaitsForTheNextContest) {
    // Takes a time of day, passes it on in seconds since midnight and turns the answer back into
    // minutes.
    const auto at = [](int hour, int minute) { return secondsUntilContest((hour * 60 + minute) * 60) / 60; };
    EXPECT_EQ(at(11, 0), 30);
    EXPECT_EQ(at(12, 0), 0);
    // 360 minutes after 14:00 is 20:00. In the last case, 750 minutes after 23:00 is 11:30 the
    // next day, so the wait runs across midnight.
    EXPECT_EQ(at(14, 0), 360);
    EXPECT_EQ(at(21, 0), 0);
    EXPECT_EQ(at(23, 0), 750);
}

TEST_F(BagTest, PicksAreLimitedByStockConflictsAndSlots) {
    loadPlayer();
    own({0, 1, 2, 301, 302, 303, 304, 305, 306, 307, 308, 501}, 3);
    BagSlots slots;
    EXPECT_EQ(slots.pick(0, 3), Pick::Taken);
    EXPECT_EQ(slots.pick(0, 1), Pick::NoneLeft);
    EXPECT_EQ(slots.pick(1, 1), Pick::Conflict);
    // Code 1 was refused only because 0 was picked. Once 0 is back, the ten codes below can fill
    // the slots.
    slots.putBack(0);
    for (const int code : {1, 2, 301, 302, 303, 304, 305, 306, 307, 308})
        ASSERT_EQ(slots.pick(code, 1), Pick::Taken);
    EXPECT_EQ(slots.pick(501, 1), Pick::SlotsFull);
    // More of a code that already has a slot needs no new one, so this works even when 501 is
    // refused.
    EXPECT_EQ(slots.pick(301, 1), Pick::Taken);
    EXPECT_THAT(props().getSpecialPropInQueue(), IsEmpty());
}

TEST_F(BagTest, WhatTheBattleCannotTakeStaysInTheStock) {
    loadPlayer();
    const std::initializer_list<int> codes{9, 401, 1006, 301, 302, 303, 304, 305, 306, 307};
    own(codes, 1);
    BagSlots slots;
    for (const int code : codes) ASSERT_EQ(slots.pick(code, 1), Pick::Taken);
    // Loaded before the hand-over, so the queue is not empty when the picks arrive. Six of the ten
    // leave the stock, 301 to 306.
    props().load(PropType::CannonLevel20, 1, true);
    slots.checkItemInQueue(nullptr);
    EXPECT_THAT(data().prop.getUnactivatedInfo().keys(), ElementsAre("9", "401", "1006", "307"));
}

TEST_F(BagTest, NothingIsSpentUntilTheBagCloses) {
    battle();
    own({1, 0, 501}, 5);
    open(GameSubLayerTag::Backpack);
    press("energy_shelf");
    press("delate");
    press("sword_shelf");

    const Vec2 energy = driver().find("energy_shelf")->worldBoundingBox().center();
    // A long touch instead of a tap, to choose an amount. One plus makes it two, so 501 ends at 5
    // - 2 = 3.
    driver().touchDown(energy);
    driver().wait(0.7f);
    driver().touchUp(energy);
    press("public_plus");
    press("use");
    press("laser_use");
    EXPECT_TRUE(driver().sees(text("propWeaponAlert")));
    EXPECT_EQ(stockOf(1), 5);

    press("top_close");
    EXPECT_EQ(driver().first<Backpack>(), nullptr);
    // The laser was refused with an alert, so code 0 keeps all five.
    EXPECT_THAT((std::array{stockOf(1), stockOf(0), stockOf(501)}), ElementsAre(4, 5, 3));
    EXPECT_TRUE(props().isPropEnabled(PropType::Sword));
    EXPECT_FLOAT_EQ(data().getExtraEnergy(), 50);
}

TEST_F(BagTest, TabsFilterAndNewMarksLastOneOpening) {
    driver().showScreen("bag-page-2");
    EXPECT_TRUE(driver().sees("NEW"));
    press(text("backback_fish"));
    EXPECT_EQ(driver().all<BagCell>().size(), 3u);
    EXPECT_TRUE(driver().sees("sharkbait_shelf"));
    press("top_close");
    // The mark belongs to the first opening, so only a second one can show that it has gone.
    open(GameSubLayerTag::Backpack);
    EXPECT_FALSE(driver().sees("NEW"));
}

TEST_F(BagTest, TheArenaButtonLeavesNoPopUpBehind) {
    driver().showScreen("bag-arena");
    data().user.setLevel(60);
    press(text("go_to_hhzb"));
    EXPECT_EQ(driver().first<Backpack>(), nullptr);
    EXPECT_TRUE(GameSubLayerManager::sharedManager().empty());
}

TEST_F(BagTest, EveryCataloguedPictureIsThereDuringABattle) {
    battle();
    for (const std::string_view group :
         {"prop", "new_weapon", "superWeapon", "other", "card", "bait", "gem", "badge"}) {
        for (int code = 0; code <= 1426; ++code) {
            for (const std::string& name :
                 {PropController::getPropIcon(group, code), PropController::getPropSmallIcon(group, code)}) {
                // An empty name means that the code has no picture in that group, which is
                // allowed. A name that is given must be found.
                EXPECT_TRUE(name.empty() || SpriteFrames::find(name)) << name;
            }
        }
    }
}

}  // namespace
}  // namespace lagoon
