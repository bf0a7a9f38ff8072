/*
 * Draws the path of a group of fish at random, as straight legs and arcs. setupInitialTrail picks
 * a start and heading, which planEntry and planOnward take as input. Both store direction and
 * heading first, because the later steps read them, then seed the trails and add shared stretches
 * until no fish is near the sea. stretch_ holds the last stretch for the next choice to go by, and
 * offsets_ the spacing that arcs need.
 */
#include "battle/fish/TrailPlanner.h"

#include <algorithm>
#include <cmath>

namespace lagoon {
namespace {

constexpr float kSwimSpeedFactor = 1.5f;
constexpr float kEdgeMargin = 30;
constexpr int kHeadingSpread = 40;
constexpr int kGiantHeadingSpread = 10;
constexpr int kMostFishInACloud = 9;

// One school of minifish in five skirts the top or the bottom edge.
constexpr int kSkirtingOneIn = 5;
constexpr float kSkirtingBand = 20;
constexpr float kSkirtingLow = 20;
constexpr float kSkirtingHigh = 280;

bool coinToss() { return Random::below(2) == 0; }
float drawBelow(float bound) { return static_cast<float>(Random::below(static_cast<int>(bound))); }

bool isGiant(FishType kind) {
    return kind == FishKind::TigerShark || kind == FishKind::Whale || kind == FishKind::GoldShark ||
           kind == FishKind::GoldWhale;
}

}  // namespace

TrailStart TrailPlanner::setupInitialTrail() const {
    const auto& [kind, runSpeed, body, sea, scale] = setting_;
    const bool rightwards = coinToss();
    const float margin = kEdgeMargin * scale + body.height / 2;
    const float range = std::trunc(sea.size.height - body.height / 2) - margin;
    check(range >= 1, "屏幕 Y 轴的范围不能为负值");

    const float x = rightwards ? -body.width / 2 : sea.size.width + body.width / 2;
    float y = margin + drawBelow(range);
    if (kind == FishKind::MiniFish && Random::below(kSkirtingOneIn) == 0) {
        y = drawBelow(kSkirtingBand * scale);
        y += scale * (coinToss() ? kSkirtingHigh : kSkirtingLow);
    }

    // Below 1 the fish climbs, from 1 to 2 a coin decides, from 2 on it descends: margin 50, range
    // 300 and y 100 give 0.5. Climbing rightwards takes a negative heading, because straightEnd
    // negates the slope.
    const float third = (y - margin) / range * 3;
    const bool climbs = third >= 0 && third < 2 && (third < 1 || coinToss());
    const bool level = isGiant(kind) || kind == FishKind::GoldPiranha;
    const float slope = drawBelow(level ? kGiantHeadingSpread : kHeadingSpread);
    return {sea.origin + Vec2{x, y}, climbs == rightwards ? -slope : slope, rightwards};
}

// The offsets stay behind and the trails are moved out, so a second call on the same planner would
// displace its leader like a follower.
std::vector<Trail> TrailPlanner::planEntry(const TrailStart& start, int count) {
    setOut(start);
    placeGroup(start.point, count);
    planUntilOutOfSight();
    return std::move(trails_);
}

Trail TrailPlanner::planOnward(const TrailStart& start) {
    setOut(start);
    trails_.push_back({start.point, {}});
    planUntilOutOfSight();
    return std::move(trails_.front());
}

void TrailPlanner::setOut(const TrailStart& start) {
    direction_ = start.rightwards ? 1 : -1;
    heading_ = start.heading;
}

void TrailPlanner::placeGroup(Vec2 leaderStart, int count) {
    switch (setting_.kind) {
        case FishKind::MiniFish: stretch_.length = drawLength(30, 60); break;
        case FishKind::YellowFish: stretch_.length = drawLength(20, 40); break;
        default: stretch_.length = drawLength(50, 100);
    }
    // Sized before the loop, because drawFollowerOffset asks swimsInFile, which goes by the size
    // of the whole group.
    trails_.resize(std::max(count, 0));
    Vec2 previous = leaderStart;
    for (Trail& trail : trails_) {
        const Vec2 offset = offsets_.empty() ? Vec2{} : drawFollowerOffset(previous);
        trail.start = previous + Vec2{offset.x * direction_, offset.y};
        trail.legs.push_back(straightLeg(trail.start, straightEnd(previous, stretch_.length) + offset));
        offsets_.push_back(offset);
        previous = trail.start;
    }
}

Vec2 TrailPlanner::drawFollowerOffset(Vec2 previousStart) const {
    const Size body = setting_.bodySize;
    Vec2 offset{swimsInFile() ? body.width * 1.5f : body.width / 5 + drawBelow(body.width / 2),
                body.height / 4 + drawBelow(body.height / 2)};
    if (coinToss()) offset.y = -offset.y;

    // A follower must not pop up in view.
    const float x = previousStart.x + offset.x * direction_ - setting_.sea.origin.x;
    // Flips the offset if the follower would be in view. Swimming right from x 0 with a body 100
    // wide, after a fish at -100, an offset of 30 gives -70 and stays, while 60 gives -40 and
    // becomes -60.
    if (x > -body.width / 2 && x < setting_.sea.size.width + body.width / 2) offset.x = -offset.x;
    return offset;
}

void TrailPlanner::planUntilOutOfSight() {
    do {
        stretch_ = nextStretch();
        if (stretch_.curved) {
            addArcs(stretch_.length);
            continue;
        }
        for (Trail& trail : trails_) {
            trail.legs.push_back(straightLeg(trail.end(), straightEnd(trail.end(), stretch_.length)));
        }
    } while (std::ranges::any_of(trails_, [this](const Trail& trail) { return isNearTheSea(trail.end()); }));
}

TrailPlanner::Stretch TrailPlanner::nextStretch() {
    // No arc directly follows another; minifish and yellow fish strictly alternate arcs and
    // straights.
    const bool mayCurve = !stretch_.curved;
    if (isGiant(setting_.kind)) return {100 * setting_.lengthScale};
    switch (setting_.kind) {
        case FishKind::Jellyfish: return {80 * setting_.lengthScale};
        case FishKind::MiniFish: return {drawLength(100, 200), mayCurve};
        case FishKind::YellowFish: return {drawLength(50, 200), mayCurve};
        case FishKind::Tortoise:
            if (!mayCurve) return {drawLength(60, 70)};
            // Four times in five the tortoise repeats its last straight stretch at the same
            // length.
            return Random::below(5) < 4 ? stretch_ : Stretch{drawLength(60, 120), true};
        default:
            return mayCurve && coinToss() ? Stretch{drawLength(60, 120), true} : Stretch{drawLength(50, 100)};
    }
}

float TrailPlanner::drawLength(int from, int to) const {
    return static_cast<float>(from + Random::below(to - from)) * setting_.lengthScale;
}

Vec2 TrailPlanner::straightEnd(Vec2 from, float length) const {
    // The length is the horizontal run, so a steeper heading makes a longer leg: 100 at heading
    // -30 rightwards goes 100 across and about 58 up. Past 90 degrees the run reverses.
    const float run = (std::abs(heading_) > 90 ? -direction_ : direction_) * length;
    return from + Vec2{run, -run * std::tan(toRadians(heading_))};
}

TrailLeg TrailPlanner::straightLeg(Vec2 from, Vec2 to) const {
    return {to, from.distanceTo(to) / (static_cast<float>(setting_.runSpeed) * kSwimSpeedFactor),
            std::nullopt};
}

// The arc ends level with its start. Length 100 at heading -30 rightwards puts the control point
// at (100, 57) and the end at (200, 0) from the start, leaving on heading 30. The time is that of
// the two sides through the control point.
TrailLeg TrailPlanner::setupCurveInfo(Vec2 from, float length) const {
    const float run = std::trunc(direction_ * length);
    const float drop = std::trunc(std::tan(toRadians(heading_)) * length);
    const float seconds =
        Vec2{run, drop}.length() * 2 / static_cast<float>(setting_.runSpeed) / kSwimSpeedFactor;
    return {from + Vec2{2 * run, 0}, seconds, TrailLeg::Arc{from + Vec2{run, -drop * direction_}, -heading_}};
}

void TrailPlanner::addArcs(float length) {
    TrailLeg leg = setupCurveInfo(trails_.front().end(), length);
    // Set before the loop, since the followers' shifts are measured from the new heading, and the
    // next straight stretch continues on it.
    heading_ = leg.arc->endHeading;
    trails_.front().legs.push_back(leg);

    // Each follower swings a little wide of the fish before it.
    for (size_t i = 1; i < trails_.size(); ++i) {
        if (!swimsInFile()) {
            const Vec2 offset = offsets_[i];
            const float angle = toRadians(heading_) + std::atan(offset.y / offset.x);
            const Vec2 shift = Vec2{std::sin(angle), std::cos(angle)} * offset.length();
            // The leg is carried from fish to fish, so shifts add up: the third fish has the
            // second's as well as its own.
            leg.arc->control -= shift;
            leg.end -= shift;
        }
        trails_[i].legs.push_back(leg);
    }
}

bool TrailPlanner::isNearTheSea(Vec2 point) const {
    const Rect& sea = setting_.sea;
    // Near means within a whole sea plus half a body of the edges: for a sea from 0 to 800 and a
    // body of 100, x between -850 and 1650.
    const float reachX = sea.size.width + setting_.bodySize.width / 2;
    const float reachY = sea.size.height + setting_.bodySize.height / 2;
    return point.x > sea.minX() - reachX && point.x < sea.maxX() + reachX && point.y > sea.minY() - reachY &&
           point.y < sea.maxY() + reachY;
}

bool TrailPlanner::swimsInFile() const {
    return setting_.kind == FishKind::YellowFish && std::ssize(trails_) > kMostFishInACloud;
}

}  // namespace lagoon
