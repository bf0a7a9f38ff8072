/*
 * Checks the rules for which fish come, how often and along which path, as plain functions without
 * a stage. The player's level turns the refresh times into one interval for each fish group; those
 * intervals decide which groups go first and which fill up, and a draw then picks an unlocked
 * kind. Formations are looked up by shoal type. A trail planner first chooses a start, and that
 * start is what it needs to plan the entry of a group.
 */
#include <set>

#include <gmock/gmock.h>

#include "battle/fish/FishCatalogue.h"
#include "battle/fish/SpawnRules.h"
#include "battle/fish/TrailPlanner.h"

namespace lagoon {
namespace {

using testing::ElementsAre;

constexpr RefreshTimes kTimes{1, 3, 5, 10, 15, 30, 60};
constexpr Rect kSea{0, 0, 568, 320};

TEST(SpawnRules, RicherGroupsComeFasterAsThePlayerRises) {
    EXPECT_THAT(groupIntervals(kTimes, 1), ElementsAre(1, 1, 15, 0, 0, 30, 60));
    EXPECT_THAT(groupIntervals(kTimes, 5), ElementsAre(1, 1, 5, 0, 0, 30, 60));
    EXPECT_THAT(groupIntervals(kTimes, 13), ElementsAre(1, 1, 3, 15, 0, 30, 60));
    EXPECT_THAT(groupIntervals(kTimes, 16), ElementsAre(1, 1, 1, 10, 0, 30, 60));
    EXPECT_THAT(groupIntervals(kTimes, 17), ElementsAre(1, 1, 1, 5, 15, 30, 60));

    using enum FishGroup;
    // The fifth interval is 0 at level 13, and Huge is missing from the list; at level 17 it is
    // 15, and Huge takes its place before Large.
    EXPECT_THAT(priorityGroups(groupIntervals(kTimes, 13), kTimes), ElementsAre(Gold, Giant, Large, Medium));
    EXPECT_THAT(priorityGroups(groupIntervals(kTimes, 17), kTimes), ElementsAre(Gold, Giant, Huge, Large));
    EXPECT_EQ(fillerGroup(groupIntervals(kTimes, 13), kTimes, 2), Tiny);
    EXPECT_EQ(fillerGroup(groupIntervals(kTimes, 14), kTimes, 2), Medium);
}

TEST(SpawnRules, OnlyUnlockedKindsSpawnAndInTheEndAllDo) {
    const auto kindsAt = [](int level) {
        std::set<FishType> kinds;
        for (int group = 0; group < kFishGroupCount; ++group) {
            // Going through the draws one by one, instead of at random, makes the set of kinds the
            // same on every run.
            for (int draw = 0; draw < 26; ++draw) {
                // A group may have no kind to offer at a low level, and then nothing is added.
                if (const auto kind = pickUnlockedFishType(static_cast<FishGroup>(group), level, draw))
                    kinds.insert(*kind);
            }
        }
        return kinds;
    };
    EXPECT_THAT(kindsAt(1), ElementsAre(1, 2, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 21));
    EXPECT_EQ(kindsAt(51).size(), 33u);
    // One more kind than at level 51, so the last one unlocks exactly here.
    EXPECT_EQ(kindsAt(52).size(), 34u);
}

TEST(ShoalFormations, EachHasItsFishAndEndsWhereItShould) {
    struct Shape {
        size_t fish;
        // This is the largest x of the whole formation, not the x of the last place in its list.
        float lastX;
    };
    constexpr std::array<Shape, 16> kShapes{{{91, 806},
                                             {91, 843},
                                             {127, 965},
                                             {80, 460},
                                             {54, 770},
                                             {36, 560},
                                             {72, 920},
                                             {100, 915},
                                             {83, 950},
                                             {72, 942},
                                             {46, 1152},
                                             {58, 1010},
                                             {41, 715},
                                             {30, 1710},
                                             {12, 656},
                                             {12, 360}}};
    for (ShoalType type = 1; type <= 16; ++type) {
        const std::vector<FormationPlace> places = shoalFormation(type);
        // Shoal types count from 1 and the array from 0: type 1 is compared with the 91 fish of
        // the first entry.
        EXPECT_EQ(places.size(), kShapes[type - 1].fish) << "type " << type;
        EXPECT_EQ(std::ranges::max(places, {}, &FormationPlace::x).x, kShapes[type - 1].lastX)
            << "type " << type;
    }
    // A type past the last one gives an empty formation, not a failure.
    EXPECT_TRUE(shoalFormation(17).empty());
}

TEST(TrailPlanner, EveryTrailEntersFromOutsideAndLeavesForGood) {
    // A fixed seed makes a failing round come back on the next run.
    Random::seed(7);
    for (FishType kind = FishKind::First; kind <= FishKind::Last; ++kind) {
        // Some numbers between the first and the last kind have no entry, and the speed below is
        // read through this pointer.
        if (!findFishInfo(kind)) continue;
        for (int round = 0; round < 40; ++round) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", round " << round);
            TrailPlanner planner({kind, findFishInfo(kind)->runSpeed, {60, 40}, kSea, 2});
            const TrailStart start = planner.setupInitialTrail();
            // The start lies half the fish's width of 60 outside the sea: at 0 - 30 on the left or
            // 568 + 30 on the right.
            EXPECT_EQ(start.point.x, start.rightwards ? -30 : 598);

            // The group size runs from 1 to 12 and starts over, so the 40 rounds try each size at
            // least three times.
            for (const Trail& trail : planner.planEntry(start, 1 + round % 12)) {
                EXPECT_TRUE(trail.start.x <= -30 || trail.start.x >= 598) << "it would pop up in view";
                // The rectangle reaches one whole sea beyond each side, from -568 to 1136 across,
                // so a trail may not stop just out of view.
                EXPECT_FALSE(Rect::around(kSea.center(), kSea.size * 3).contains(trail.end()));
                const auto bothCurved = [](const TrailLeg& a, const TrailLeg& b) { return a.arc && b.arc; };
                // Two curved legs may not follow each other; finding no such pair gives the end of
                // the list.
                EXPECT_EQ(std::ranges::adjacent_find(trail.legs, bothCurved), trail.legs.end());
                for (const TrailLeg& leg : trail.legs)
                    EXPECT_TRUE(std::isfinite(leg.seconds) && leg.seconds >= 0);
            }
        }
    }
}

TEST(TrailPlanner, AGroupHeadsForTheMiddleOfTheSea) {
    Random::seed(7);
    for (int round = 0; round < 200; ++round) {
        TrailPlanner planner({FishKind::Whale, 21, {160, 80}, kSea, 2});
        const TrailStart start = planner.setupInitialTrail();
        // The height gained on the first leg of the first trail is positive when the fish swims
        // upwards.
        const float climb = planner.planEntry(start, 1).front().legs.front().end.y - start.point.y;
        EXPECT_LT(std::abs(start.heading), 10);
        // Whales start between 100 and 280.
        EXPECT_TRUE(start.point.y >= 160 || climb >= 0) << start.point.y;
        // A start at 220 or above may not climb, and one below 160 may not sink; in between, both
        // are allowed.
        EXPECT_TRUE(start.point.y < 220 || climb <= 0) << start.point.y;
    }
}

}  // namespace
}  // namespace lagoon
