/*
 * Loads props and baits through the shared prop manager and reads the outcome from return values,
 * from the notifications that listenTo collects and from the saved prop data. A prop passes
 * through load, activate, decrease and unload in that order, and its count only falls once it has
 * been activated. Running props are kept as a bit mask, which decides both whether another prop
 * may join them and whether the weapon screen may open. Later tests take props through a reload of
 * the player's data and through the cache.
 */
#include "EconomyTest.h"
#include "economy/weapons/WeaponSystemController.h"

namespace lagoon {
namespace {

using enum PropType;

class PropsTest : public EconomyTest {
protected:
    void SetUp() override { loadPlayer(); }

    static int savedCountOf(PropType type) {
        // The saved list has one slot per prop number, so the type itself is the index.
        return IntValueFromString(
            data().prop.getUsePropsData()["kLoadedProp"].array()[toInt(type)]["countNum"]);
    }

    bool weaponScreenOpens() {
        // The result is dropped on purpose: the call makes sure that the controller exists before
        // the click is posted.
        WeaponSystemController::getInstance();
        auto& openings = listenTo(notice::kOpenNewWeaponLayer);
        // The helper is called several times in one test, so openings left from an earlier call
        // must not count as an answer to this click.
        openings.clear();
        postNotification(notice::kWeaponButtonClicked);
        return !openings.empty();
    }
};

TEST(PropRules, AlertNamesTheKindOfConflict) {
    struct Case {
        PropType loading, running;
        std::optional<std::string_view> key;
    };
    // An absent key means that the two props get along, while an empty key is a conflict without a
    // message. The direction matters: Ball on a running RapidFire has a text, RapidFire on a
    // running Ball has none.
    for (const Case& c :
         {Case{Laser, TwoBarrels, "propWeaponAlert"}, Case{Ball, RapidFire, "propPotionWeaponAlert"},
          Case{RapidFire, Ball, ""}, Case{Laser, RapidFire, {}}, Case{ThreeBarrels, RapidFire, {}},
          Case{Pause, SpeedUp, "propTimeAlert"}, Case{CannonLevel40, CannonLevel8, "propPotionAlert"},
          Case{Sword, Sword, {}}, Case{DoubleScore, FourfoldScore, {}}, Case{Shark, Laser, {}},
          Case{PropType{1006}, Laser, {}}}) {
        EXPECT_EQ(conflictAlertKey(c.loading, maskOf(c.running)), c.key)
            << toInt(c.loading) << " on " << toInt(c.running);
    }
}

TEST_F(PropsTest, ShotsAreCountedDownUntilThePropEnds) {
    auto& loads = listenTo(notice::kPropDidLoad);
    auto& ends = listenTo(notice::kPropDidUnload);
    ASSERT_TRUE(props().load(Laser, 2, true));
    EXPECT_EQ(loads.at(0)["count"].text(), "40");
    props().activateLoadedProp();
    // 39 calls bring 40 shots down to 1, which must still be saved and must not end the prop. Only
    // the next call reaches 0 and unloads it.
    for (int left = 39; left > 0; --left) ASSERT_EQ(props().decreasePropCount(Laser), left);
    EXPECT_EQ(savedCountOf(Laser), 1);
    EXPECT_THAT(ends, IsEmpty());
    EXPECT_EQ(props().decreasePropCount(Laser), 0);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(props().propInUse(), 0u);
}

TEST_F(PropsTest, OnlyAnEnabledPropRuns) {
    props().load(TwoBarrels, 1, false);
    // The prop is loaded but not activated, so even a time of 0 neither changes the saved 60 nor
    // ends it.
    props().decreasePropTimer(TwoBarrels, 0);
    EXPECT_EQ(savedCountOf(TwoBarrels), 60);

    props().activateLoadedProp();
    // The argument is the time left, not the time passed. Loading one more unit then adds 60 to
    // the remaining 30, which gives 90, and the prop keeps running.
    props().decreasePropTimer(TwoBarrels, 30);
    props().load(TwoBarrels, 1, false);
    EXPECT_EQ(savedCountOf(TwoBarrels), 90);
    EXPECT_TRUE(props().isPropEnabled(TwoBarrels));
    props().decreasePropTimer(TwoBarrels, -2);
    EXPECT_FALSE(props().isUsingProp(TwoBarrels));

    props().load(Ball, 1, false);
    // Ball was never activated, so the decrease reports 0.
    EXPECT_EQ(props().decreasePropCount(Ball), 0);
}

TEST_F(PropsTest, ConflictsAndStrayNumbersLoadNothing) {
    auto& refusals = listenTo(notice::kPropDidFailedLoad);
    props().load(Ball, 1, false);
    EXPECT_FALSE(props().load(Laser, 1, true));
    EXPECT_FALSE(props().load(RapidFire, 1, false));
    // The refusal carries the finished text, not the key. A prop loaded as a card gets the variant
    // ending in _card, and the conflict without a message still posts an empty text.
    EXPECT_THAT(refusals, ElementsAre(Value(text("propWeaponAlert_card")), Value("")));

    // Numbers that belong to no prop must leave the mask as it was, for loading and for unloading.
    EXPECT_FALSE(props().load(PropType{1006}, 1, false));
    props().unload(PropType{1407});
    EXPECT_EQ(props().propInUse(), maskOf(Ball));
}

TEST_F(PropsTest, TheWeaponScreenOpensAgainWhenTheLastPropLetsGoOfTheCannon) {
    data().newWeapon.setLastWeaponType(WeaponCode::Boomerang);
    auto& changes = listenTo(notice::kUseNewWeapon);
    props().load(Laser, 1, true);
    EXPECT_FALSE(weaponScreenOpens());
    props().unload(Laser);
    EXPECT_TRUE(weaponScreenOpens());

    props().load(Laser, 1, true);
    props().load(CannonLevel10, 1, true);
    changes.clear();
    // CannonLevel10 still holds the cannon here, so ending Laser neither frees the screen nor
    // switches the weapon. The last unload does both and brings back the weapon stored at the
    // start.
    props().unload(Laser);
    EXPECT_FALSE(weaponScreenOpens());
    EXPECT_THAT(changes, IsEmpty());
    props().unload(CannonLevel10);
    EXPECT_TRUE(weaponScreenOpens());
    EXPECT_EQ(changes.at(0)["code"].text(), "1413");
}

TEST_F(PropsTest, RunningPropsSurviveARestart) {
    props().load(Pause, 1, true);
    props().activateLoadedProp();
    props().decreasePropTimer(Pause, 7);
    // Both the data and the running props are thrown away before the player is read again, so the
    // 7, the card flag and the enabled state can only come from storage.
    data().deleteDataManager();
    props().dropAllProp();
    data().intializeData("0");

    auto& loads = listenTo(notice::kPropDidLoad);
    props().resumeLoadedProp();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0]["count"].text(), "7");
    EXPECT_EQ(loads[0]["iscard"].text(), "1");
    EXPECT_TRUE(props().isPropEnabled(Pause));
}

TEST_F(PropsTest, APartialSavedListIsPlacedByKind) {
    const auto entry = [](const char* type) { return Dictionary{{"type", type}, {"countNum", "9"}}; };
    // The list is short, out of order and holds an unknown number and an entry that is no
    // dictionary. The two usable entries must go to the slots of their own types, not to their
    // positions in this list.
    data().prop.setUsePropDataWithKey(Array::of({entry("14"), entry("99"), entry("3"), "junk"}),
                                      "kLoadedProp");
    props().loadPropData();
    EXPECT_EQ(props().propInUse(), maskOf(DoubleScore) | maskOf(SpeedUp));

    props().saveLoadedPropToCache();
    EXPECT_EQ(props().propInUse(), 0u);
    props().resumeLoadedPropFromCache();
    EXPECT_EQ(savedCountOf(SpeedUp), 9);
    EXPECT_TRUE(data().prop.getUsePropsCacheData().empty());
}

TEST_F(PropsTest, SixKindsOfBaitWaitForTheCast) {
    auto& records = listenToAnalytics();
    // Two loads of one kind add up to 3 and take a single place. With 301 to 305 the six places
    // are full, so 306 is refused while more of 308 is still welcome.
    props().loadBait(308, 2, true);
    props().loadBait(308, 1, false);
    EXPECT_THAT(records, ElementsAre(HasSubstr("bonus prop_use_308"), HasSubstr("use prop_use_308")));
    for (int bait = 301; bait <= 305; ++bait) {
        ASSERT_TRUE(props().canLoadBait(bait));
        props().loadBait(bait, 1, false);
    }
    EXPECT_FALSE(props().canLoadBait(306));
    EXPECT_TRUE(props().canLoadBait(308));

    // Activating hands over the waiting baits and empties the list, so a second call finds
    // nothing. 308 was loaded first but comes last, so the list does not follow the order of
    // loading.
    EXPECT_EQ(props().activateLoadedBait().back(), (ItemCount{308, 3}));
    EXPECT_THAT(props().activateLoadedBait(), IsEmpty());
}

}  // namespace
}  // namespace lagoon
