/*
 * Holds the layout of each shoal as code that places fish one by one, in columns or in repeating
 * rows. A shoal number selects an entry of kShoals, whose function fills a fresh Formation; the
 * caller receives its places along with the movement and the crossing time. Places are offsets
 * within the formation, with larger x further behind the front, so nothing here depends on the
 * screen or on running fish. A number that names no shoal yields an empty formation.
 */
#include "battle/fish/ShoalFormations.h"

#include <array>
#include <initializer_list>

namespace lagoon {
namespace {

constexpr FishType kBlue = FishKind::BlueFish;
constexpr FishType kClown = FishKind::ClownFish;
constexpr FishType kRay = FishKind::DevilRay;
constexpr FishType kJelly = FishKind::Jellyfish;
constexpr FishType kLantern = FishKind::LanternFish;
constexpr FishType kMini = FishKind::MiniFish;
constexpr FishType kRed = FishKind::RedFish;
constexpr FishType kThorn = FishKind::Thorn;
constexpr FishType kShark = FishKind::TigerShark;
constexpr FishType kTortoise = FishKind::Tortoise;
constexpr FishType kWhale = FishKind::Whale;
constexpr FishType kYellow = FishKind::YellowFish;

/// `times` fish of a kind, each followed by a gap.
struct Step {
    FishType kind;
    // The distance to whatever fish comes next, so the last gap of a pattern separates it from its
    // own repeat.
    float gap;
    int times = 1;
};

/// Lays out a formation. A pattern of steps repeats until its row has all its fish.
class Formation {
public:
    void one(FishType kind, float x, float y = 0) { places.push_back({kind, x, y}); }

    void column(FishType kind, float x, std::initializer_list<float> heights) {
        for (float y : heights) one(kind, x, y);
    }

    /// One fish above the centre line and one below.
    void pair(FishType kind, float x, float spread) { column(kind, x, {spread, -spread}); }

    // The count is the number of fish in the row, not the number of patterns.
    void centreRow(float x, int count, std::initializer_list<Step> pattern) {
        walk(x, count, pattern, [this](FishType kind, float at) { one(kind, at); });
    }

    // Here the count is of pairs, so 13 lays 26 fish.
    void pairedRows(float spread, float x, int count, std::initializer_list<Step> pattern) {
        walk(x, count, pattern, [this, spread](FishType kind, float at) { pair(kind, at, spread); });
    }

    std::vector<FormationPlace> places;

private:
    // The count may run out inside a pattern and cuts it there. From 62, with two rays at gaps of
    // 68 and a blue fish at 60, the places are 62, 130 and 198, and the next round starts at 258.
    // A pattern needs at least one step with a positive `times`, or the outer loop would never
    // end.
    static void walk(float x, int count, std::initializer_list<Step> pattern, const auto& place) {
        while (count > 0) {
            for (const Step& step : pattern) {
                for (int i = 0; i < step.times && count > 0; ++i, --count, x += step.gap) place(step.kind, x);
            }
        }
    }
};

// The rows start at 25, 50 and 78 as their spread grows from 35 to 91, which gives the slanted
// front behind the single clownfish.
void rayArrow(Formation& f) {
    f.one(kClown, 0);
    f.centreRow(62, 12, {{kRay, 68, 2}, {kBlue, 60}});
    f.pairedRows(35, 25, 13, {{kClown, 57}, {kBlue, 68}, {kBlue, 53}});
    f.pairedRows(62, 50, 13, {{kClown, 63}, {kYellow, 63, 2}});
    f.pairedRows(91, 78, 13, {{kClown, 65}, {kRed, 58, 2}});
}

void jellyfishChain(Formation& f) {
    constexpr Step kFive{kMini, 25, 5};
    f.one(kJelly, 0);
    f.pairedRows(45, 33, 10, {{kJelly, 110}, {kJelly, 65}});
    f.pairedRows(58, 90, 5, {{kJelly, 175}});
    // Each run of five and its single fish make six at gaps of 25. These groups start at 120, 301,
    // 482 and 661, and the 25th pair begins the pattern again at 842.
    f.pairedRows(95, 120, 25,
                 {kFive, {kMini, 56}, kFive, {kMini, 56}, kFive, {kMini, 54}, kFive, {kMini, 56}});
    f.pairedRows(105, 90, 5, {{kRed, 183}});
}

void thornDiamonds(Formation& f) {
    constexpr Step kLink{kYellow, 45};
    constexpr Step kThorns{kThorn, 48.5f, 5};
    // The steps add up to exactly 21 fish, so the pattern runs once. Changing a `times` here means
    // changing the count as well.
    f.centreRow(0, 21, {{kYellow, 47}, kLink, kThorns, kLink, kThorns, kLink, kThorns, kLink, kLink});
    f.pairedRows(38, 0, 3, {{kMini, 26}});
    f.pairedRows(38, 142, 8, {{kYellow, 95}, {kYellow, 99}, {kRed, 95}});
    f.pairedRows(38, 913, 3, {{kMini, 26}});
    f.pairedRows(54, 193, 3, {{kThorn, 285}});
    f.pairedRows(58, 308, 4, {{kRed, 57}, {kRed, 231}});
    // Five pairs stand at each end: 0 to 104, then the gap of 750, then 854 to 958.
    f.pairedRows(66, 0, 10, {{kMini, 26, 4}, {kMini, 750}});
    f.pairedRows(76, 280, 4, {{kRed, 112}, {kRed, 174}});
    // The fifth gap of 28 leads to the single fish, so this makes three groups of six, starting at
    // 84, 394 and 704.
    f.pairedRows(96, 84, 18, {{kMini, 28, 5}, {kMini, 170}});
}

void smallFryColumns(Formation& f) {
    for (float block : {0, 100, 200, 300, 400}) {
        for (int column = 0; column < 3; ++column) {
            const float x = block + 30.0f * column;
            f.column(kMini, x, {-30, 40, -50, 60});
            // The middle column leaves out the red fish, which leaves a hole in the centre of each
            // block.
            if (column != 1) f.column(kRed, x, {-10, 10});
        }
    }
}

void tortoiseEscort(Formation& f) {
    const auto closedColumn = [&f](float x) { f.column(kClown, x, {-50, -15, 20, 55}); };
    const auto openColumn = [&f](float x) { f.column(kClown, x, {-50, 55}); };
    for (float x : {0, 400}) {
        closedColumn(x);
        closedColumn(x + 30);
        openColumn(x + 60);
        // The lanternfish at x + 130 and x + 220 stand beside the gaps between the tortoises at x
        // + 90, x + 180 and x + 270.
        f.pairedRows(50, x + 130, 2, {{kLantern, 90}});
        f.centreRow(x + 90, 3, {{kTortoise, 90}});
        openColumn(x + 310);
        closedColumn(x + 340);
        closedColumn(x + 370);
    }
}

void yellowLattice(Formation& f) {
    for (float block : {0, 200, 400}) {
        // Columns of two and three alternate every 45 points, so each fish faces a gap in the next
        // column.
        for (float x : {block, block + 90}) {
            f.column(kYellow, x, {-22.5f, 22.5f});
            f.column(kYellow, x + 45, {-45, 0, 45});
        }
        f.column(kMini, block + 160, {-20, 25});
    }
}

void blueFishFile(Formation& f) {
    for (int i = 0; i < 12; ++i) {
        const float x = 80.0f * i;
        f.one(kBlue, x);
        // Fish 1, 4, 7 and 10 get thorns before and behind them. For fish 1 at 80 these stand at
        // 45 and 115.
        if (i % 3 == 1) {
            for (float at : {x - 35, x + 35}) f.column(kThorn, at, {-30, 20});
        }
        if (i > 0) {
            // Since blue fish are 80 apart, two red columns for each give an even spacing of 40,
            // from 80 to 920.
            for (float at : {x, x + 40}) f.column(kRed, at, {-65, 55});
        }
    }
}

// Four rings, one for each shark. Every count is four times the number of fish in its pattern, and
// the gaps of a pattern add up to 241 to 250, close to the sharks' 244, so the rings keep pace
// with them. Alter the counts and gaps together.
void sharkRings(Formation& f) {
    f.centreRow(25, 4, {{kShark, 244}});
    f.pairedRows(38, 50, 12, {{kThorn, 45}, {kRed, 48}, {kThorn, 155}});
    f.pairedRows(55, 0, 8, {{kThorn, 180}, {kThorn, 65}});
    f.pairedRows(68, 74, 8, {{kRed, 47}, {kRed, 203}});
    f.pairedRows(95, 0, 20, {{kRed, 43, 4}, {kRed, 69}});
}

void whaleRings(Formation& f) {
    // The whales come at 324 and 553, after thorns at 0 and 131.
    f.centreRow(0, 7, {{kThorn, 131}, {kThorn, 193}, {kWhale, 229}, {kWhale, 135}, {kThorn, 131, 3}});
    f.pairedRows(38, 81, 6, {{kThorn, 40}, {kRed, 45}, {kThorn, 608}});
    f.pairedRows(55, 37, 4, {{kThorn, 184}, {kThorn, 520}});
    f.pairedRows(68.5f, 105, 2, {{kRed, 46}});
    f.pairedRows(68.5f, 350, 6, {{kRed, 46}, {kRed, 173}});
    // Five pairs form the front group from 36 to 208; the other fifteen run unbroken from 274 to
    // 876, past both whales.
    f.pairedRows(94, 36, 20, {{kRed, 43, 4}, {kRed, 66}, {kRed, 43, 15}});
}

void whaleAmongRays(Formation& f) {
    // The single whale is the sixth fish, at 484.
    f.centreRow(0, 10, {{kRay, 93, 3}, {kRay, 75}, {kRay, 130}, {kWhale, 147}, {kRay, 85, 4}});
    f.pairedRows(33, 21, 7, {{kMini, 118}, {kMini, 150}, {kMini, 81}, {kMini, 266}});
    f.pairedRows(57, 45, 9, {{kMini, 34, 2}, {kMini, 216}, {kMini, 63}, {kMini, 266}});
    f.pairedRows(73, 184, 6, {{kRay, 77}, {kRay, 277}, {kRay, 77}, {kRay, 188}});
    f.pairedRows(78, 69, 9, {{kMini, 32, 2}, {kMini, 287}, {kMini, 32, 2}, {kMini, 200}});
}

void tortoiseWaves(Formation& f) {
    // The odd count makes the row begin and end with a jellyfish.
    f.centreRow(130, 11, {{kJelly, 88}, {kTortoise, 88}});

    // The wave below the line trails the one above it.
    const auto wave = [&f](FishType kind, float x, float y, float lag) {
        f.one(kind, x, y);
        f.one(kind, x + lag, -y);
    };
    constexpr std::array<std::array<float, 2>, 5> kCrest{{{0, 18}, {22, 38}, {47, 53}, {77, 53}, {102, 38}}};
    // A lag of 1050 sends the lower half to the far end: the fish at (0, 18) has its partner at
    // (1050, -18).
    for (const auto& [x, y] : kCrest) wave(kMini, x, y, 1050);
    for (float x : {138, 489}) {
        wave(kMini, x, 40, 187);
        wave(kMini, x + 82, 93, 187);
        wave(kMini, x + 166, 40, 165);
    }
    // These last three have no partners below the line, where the trailing crest from 1050 on
    // closes the shoal.
    f.one(kMini, 840, 40);
    f.one(kMini, 922, 93);
    f.one(kMini, 1006, 40);
    for (float x : {180, 265, 534, 619}) wave(kJelly, x, 70, 180);
    for (float x : {888, 973}) f.one(kJelly, x, 70);
}

void crossingSharks(Formation& f) {
    // The gaps add up to 280, the same as in the paired rows below, so the whole figure repeats
    // every 280 points. The tenth fish starts a fourth round at 998.
    f.centreRow(158, 10, {{kMini, 35}, {kMini, 100}, {kShark, 145}});
    f.pairedRows(50, 0, 4, {{kMini, 280}});
    f.pairedRows(50, 40, 4, {{kYellow, 280}});
    f.pairedRows(37, 80, 4, {{kYellow, 280}});
    f.pairedRows(35, 120, 4, {{kRed, 280}});
    f.pairedRows(45, 140, 4, {{kMini, 280}});
    f.pairedRows(30, 170, 4, {{kMini, 280}});
}

void crossingLanterns(Formation& f) {
    const auto clownCross = [&f](float x, float fourthSpread, float fifthSpread) {
        f.pair(kClown, x, 35);
        f.pair(kClown, x + 30, 23);
        f.one(kClown, x + 60);
        // The last two spreads shape the rear arms: 23 and 35 mirror the front arms, while 1 and
        // 13 keep them nearly closed.
        f.pair(kClown, x + 90, fourthSpread);
        f.pair(kClown, x + 120, fifthSpread);
    };
    f.centreRow(0, 3, {{kLantern, 80}});
    clownCross(190, 23, 35);
    for (float x : {45, 350}) f.pairedRows(40, x, 3, {{kYellow, 45}, {kClown, 45}});
    // Two lanternfish share each of these places.
    for (float x : {350, 440}) f.pair(kLantern, x, 0);
    clownCross(485, 1, 13);
    f.one(kLantern, 635);
    f.pair(kYellow, 655, 40);
    f.one(kYellow, 715);
}

void whalesAndSharks(Formation& f) {
    // The row is 1710 points long from the first whale to the last; its entry in kShoals allows 40
    // seconds instead of the default 20.
    f.centreRow(0, 10, {{kWhale, 190}});
    f.pairedRows(60, 290, 7, {{kShark, 190}});
    f.pairedRows(104, 740, 3, {{kShark, 190}});
}

void whaleParade(Formation& f) {
    f.centreRow(0, 4, {{kWhale, 190}});
    // Starting at 86 with the same gap of 190 sets the pairs beside the spaces of the centre row.
    f.pairedRows(70, 86, 4, {{kWhale, 190}});
}

void sharkParade(Formation& f) {
    f.centreRow(107, 2, {{kShark, 174}});
    f.pairedRows(47, 0, 3, {{kShark, 180}});
    f.pairedRows(94, 107, 2, {{kShark, 174}});
}

struct Shoal {
    void (*layOut)(Formation&);
    ShoalMovement movement;
    float crossingSeconds = 20;
};

using enum ShoalMovement;
// The position in this table is the shoal's number less one, so entries must not be reordered. The
// last three must stay in line with the bait constants 14 to 16, and a longer table also needs a
// higher bound in isShoalType.
constexpr std::array kShoals = std::to_array<Shoal>({
    {rayArrow, Horizontal},             // 1
    {jellyfishChain, Horizontal},       // 2
    {thornDiamonds, Horizontal},        // 3
    {smallFryColumns, Vertical},        // 4
    {tortoiseEscort, Vertical},         // 5
    {yellowLattice, Vertical},          // 6
    {blueFishFile, Vertical},           // 7
    {sharkRings, Horizontal},           // 8
    {whaleRings, Horizontal},           // 9
    {whaleAmongRays, Horizontal},       // 10
    {tortoiseWaves, Horizontal},        // 11
    {crossingSharks, Crossing},         // 12
    {crossingLanterns, Crossing},       // 13
    {whalesAndSharks, Horizontal, 40},  // 14
    {whaleParade, Horizontal},          // 15
    {sharkParade, Horizontal},          // 16
});

// Numbers such as 0 or 17 get a shoal that lays out nothing, moves horizontally and takes the
// default time, so callers need no check of their own. Both results live in static storage, so the
// reference stays valid.
const Shoal& shoalOf(ShoalType type) {
    static constexpr Shoal kNoShoal{[](Formation&) {}, Horizontal};
    return isShoalType(type) ? kShoals[type - 1] : kNoShoal;
}

}  // namespace

ShoalMovement shoalMovement(ShoalType type) { return shoalOf(type).movement; }

float shoalCrossingSeconds(ShoalType type) { return shoalOf(type).crossingSeconds; }

std::vector<FormationPlace> shoalFormation(ShoalType type) {
    Formation formation;
    shoalOf(type).layOut(formation);
    // A member of a local object is not moved on return by itself; without the explicit move the
    // places would be copied.
    return std::move(formation.places);
}

}  // namespace lagoon
