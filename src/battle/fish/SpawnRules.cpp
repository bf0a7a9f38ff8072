/*
 * Holds the numbers behind spawning: how often each group is due, which groups go first, which
 * kind is picked and how many fish come. The functions keep no changing state; they work from the
 * player's level, the refresh times and random draws. groupIntervals turns level and times into
 * one interval per group, and priorityGroups and fillerGroup must be given those intervals with
 * the same times, because they compare the two by value.
 */
#include "battle/fish/SpawnRules.h"

#include <algorithm>

#include "battle/fish/FishCatalogue.h"
#include "foundation/Prelude.h"

namespace lagoon {
namespace {

/// Indexes into the refresh times.
enum Pace { kFastest, kFaster, kFast, kSteady, kSlow, kSlower, kSlowest };

struct Share {
    FishType kind;
    // Counted against the other unlocked kinds of the group; it is not a percentage.
    int weight = 1;
};

// The rows are indexed by the value of FishGroup and must stay in its order.
const std::vector<Share>& kindsOf(FishGroup group) {
    using K = FishKind;
    static const std::array<std::vector<Share>, kFishGroupCount> kGroups{{
        {{K::ClownFish}, {K::MiniFish}, {K::RedFish}, {K::Thorn}, {K::YellowFish}},
        {{K::BlueFish}, {K::LanternFish}, {K::Sunfish}, {K::TrunkFish}},
        {{K::DevilRay},
         {K::Jellyfish},
         {K::LionFish},
         {K::Basslet},
         {K::Aracana},
         {K::Grouper},
         {K::Arothron},
         {K::ZebraShark}},
        {{K::Tortoise}, {K::Bass}, {K::TigerFish}, {K::Sturgeon}},
        {{K::Dorado}, {K::WolfFish}, {K::MantaRay}, {K::FlyingFish}},
        {{K::TigerShark, 4},
         {K::Piranha, 4},
         {K::Whale, 5},
         {K::Catfish, 4},
         {K::LumpFish, 4},
         {K::Cuttlefish, 5}},
        {{K::GoldShark}, {K::GoldPiranha}, {K::GoldWhale}},
    }};
    return kGroups[static_cast<size_t>(group)];
}

// Level 1 is slow, 2 to 4 steady, 5 fast, 6 to 13 faster, and from 14 on the fastest.
Pace mediumPace(int playerLevel) {
    if (playerLevel <= 1) return kSlow;
    if (playerLevel <= 4) return kSteady;
    if (playerLevel == 5) return kFast;
    return playerLevel <= 13 ? kFaster : kFastest;
}

Pace largePace(int playerLevel) {
    if (playerLevel <= 15) return kSlow;
    return playerLevel == 16 ? kSteady : kFast;
}

int intervalOf(const GroupIntervals& intervals, FishGroup group) {
    return intervals[static_cast<size_t>(group)];
}

/// The size of a group when a draw from 0 to 100 is at most `upTo`.
struct GroupSize {
    int upTo;
    int count;
};

int sizeFor(int draw, std::initializer_list<GroupSize> sizes) {
    // Takes the first entry that reaches the draw, so entries must ascend and the last must cover
    // 100; otherwise the search would find nothing to dereference.
    return std::ranges::find_if(sizes, [draw](const GroupSize& size) { return draw <= size.upTo; })->count;
}

}  // namespace

float spawnTickSeconds(int playerLevel) {
    if (playerLevel <= 10) return 0.25f;
    if (playerLevel <= 20) return 0.35f;
    return playerLevel <= 30 ? 0.425f : 0.5f;
}

// The order of the results follows FishGroup, since intervalOf indexes them by group, and 0 closes
// a group. At level 16 the fourth entry is the steady time and the fifth is still 0.
GroupIntervals groupIntervals(const RefreshTimes& times, int playerLevel) {
    constexpr int kLargeFromLevel = 13;
    constexpr int kHugeFromLevel = 17;
    return {times[kFastest],
            times[kFastest],
            times[mediumPace(playerLevel)],
            playerLevel >= kLargeFromLevel ? times[largePace(playerLevel)] : 0,
            playerLevel >= kHugeFromLevel ? times[kSlow] : 0,
            times[kSlower],
            times[kSlowest]};
}

// Slower paces come first, so when several groups are due on one tick the rarer gets it. A group
// is listed where its current interval equals the time of that entry: with distinct, nonzero
// times, level 10 gives Gold, Giant and Medium at the faster pace. Medium at the fastest pace
// matches no entry and is left to fillerGroup.
std::vector<FishGroup> priorityGroups(const GroupIntervals& intervals, const RefreshTimes& times) {
    using enum FishGroup;
    static constexpr std::array<std::pair<FishGroup, Pace>, 10> kOrder{{{Gold, kSlowest},
                                                                        {Giant, kSlower},
                                                                        {Huge, kSlow},
                                                                        {Large, kSlow},
                                                                        {Medium, kSlow},
                                                                        {Large, kSteady},
                                                                        {Medium, kSteady},
                                                                        {Medium, kFast},
                                                                        {Large, kFast},
                                                                        {Medium, kFaster}}};
    std::vector<FishGroup> groups;
    for (const auto& [group, pace] : kOrder) {
        if (intervalOf(intervals, group) == times[pace]) groups.push_back(group);
    }
    return groups;
}

FishGroup fillerGroup(const GroupIntervals& intervals, const RefreshTimes& times, int draw) {
    const int groups = intervalOf(intervals, FishGroup::Medium) == times[kFastest] ? 3 : 2;
    // The draw must not be negative, as the remainder becomes a group directly.
    return static_cast<FishGroup>(draw % groups);
}

// Each unlocked kind enters the list as often as its weight says. With the six weighted kinds all
// unlocked there are 26 entries, and a draw of 35 gives index 9, a Whale. With none unlocked the
// result is empty and no fish is added.
std::optional<FishType> pickUnlockedFishType(FishGroup group, int playerLevel, int draw) {
    std::vector<FishType> unlocked;
    for (const Share& share : kindsOf(group)) {
        if (fishUnlockLevel(share.kind) <= playerLevel)
            unlocked.insert(unlocked.end(), share.weight, share.kind);
    }
    if (unlocked.empty()) return std::nullopt;
    return unlocked[draw % unlocked.size()];
}

int drawFishCount(FishType kind) {
    using K = FishKind;
    // The bound is exclusive, so the draw runs from 0 to 100, which is 101 values.
    const int draw = Random::below(101);
    switch (kind) {
        case K::MiniFish: return 1 + Random::below(8);
        case K::RedFish:
        // A draw of 60 passes 57 and stops at 73, giving 4 fish; 3 is the commonest size, with 58
        // of 101 draws.
        case K::YellowFish: return sizeFor(draw, {{57, 3}, {73, 4}, {89, 2}, {94, 1}, {100, 5}});
        case K::TigerShark:
        case K::Whale:
        case K::GoldShark:
        case K::GoldWhale:
        case K::WolfFish:
        case K::Piranha:
        case K::GoldPiranha:
        case K::Basslet: return 1;
        case K::BlueFish:
        case K::DevilRay:
        case K::Jellyfish:
        case K::LanternFish:
        case K::Tortoise:
        case K::LionFish:
        // Draws up to 19 get an even chance of one or two fish, so a second fish comes in roughly
        // one case in ten.
        case K::Bass: return draw <= 19 ? 1 + Random::below(2) : 1;
        default: return sizeFor(draw, {{79, 1}, {97, 2}, {100, 3}});
    }
}

// The number may name a gold kind or none that exists; drawAwardKind tests for both and draws
// again.
FishType randomFishType() { return FishKind::First + Random::below(FishKind::Last); }

std::vector<ShoalType> timedShoalPool(int playerLevel) {
    if (playerLevel > 10) return {1, 2, 3, 13, 9, 10};
    if (playerLevel >= 9) return {1, 2, 3, 13, 8, 12};
    if (playerLevel >= 7) return {1, 2, 3, 13, 5, 11};
    return {1, 2, 3, 13};
}

FishType fishTypeOfRank(int rank, bool gold) {
    static constexpr std::array<FishType, 21> kOrdinary{6, 7,  12, 2,  8,  1,  0,  5, 0,  0, 4,
                                                        3, 22, 16, 17, 10, 18, 19, 9, 20, 11};
    static constexpr std::array<FishType, 3> kGold{FishKind::GoldShark, FishKind::GoldPiranha,
                                                   FishKind::GoldWhale};
    constexpr int kFirstGoldRank = 19;
    // A result of 0 means no fish. It is returned for ranks out of range and for gold ranks below
    // 19, and the ordinary table itself holds 0 at ranks 7, 9 and 10. Gold rank 20 becomes index
    // 1, the GoldPiranha.
    if (rank < (gold ? kFirstGoldRank : 1) || rank > std::ssize(kOrdinary)) return 0;
    return gold ? kGold[rank - kFirstGoldRank] : kOrdinary[rank - 1];
}

}  // namespace lagoon
