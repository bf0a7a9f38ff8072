#pragma once

#include <optional>
#include <vector>

#include "foundation/Prelude.h"
#include "foundation/codes/FishType.h"

namespace lagoon {

/// One stretch of a fish's way: a straight line, or an arc that ends on the mirrored heading.
struct TrailLeg {
    struct Arc {
        Vec2 control;
        float endHeading = 0;
    };

    Vec2 end;
    float seconds = 0;
    std::optional<Arc> arc;
};

struct Trail {
    Vec2 start;
    std::vector<TrailLeg> legs;

    Vec2 end() const { return legs.empty() ? start : legs.back().end; }
};

/// Where a group sets out from. Fish are drawn facing left, and turn clockwise by the heading in degrees.
struct TrailStart {
    Vec2 point;
    float heading = 0;
    bool rightwards = false;
};

/// What the planner needs to know of a group and of the water.
struct TrailSetting {
    FishType kind = FishKind::First;
    int runSpeed = 1;
    Size bodySize;
    Rect sea;
    float lengthScale = 1;  ///< Multiplies the lengths of legs and margins.
};

/// Draws the whole way of a group of fish, from beyond one edge of the sea until it is far out of sight.
/// A planner plans once.
class TrailPlanner {
public:
    explicit TrailPlanner(const TrailSetting& setting) : setting_(setting) {}

    /// Draws a side, a height and a heading that leads towards the middle of the sea.
    TrailStart setupInitialTrail() const;

    /// The trails of `count` fish that enter together; the first is the leader's.
    std::vector<Trail> planEntry(const TrailStart& start, int count);

    /// The rest of the way for a single fish that is already swimming.
    Trail planOnward(const TrailStart& start);

private:
    struct Stretch {
        float length = 0;
        bool curved = false;
    };

    void setOut(const TrailStart& start);
    void placeGroup(Vec2 leaderStart, int count);
    Vec2 drawFollowerOffset(Vec2 previousStart) const;
    void planUntilOutOfSight();
    Stretch nextStretch();
    float drawLength(int from, int to) const;
    Vec2 straightEnd(Vec2 from, float length) const;
    TrailLeg straightLeg(Vec2 from, Vec2 to) const;
    TrailLeg setupCurveInfo(Vec2 from, float length) const;
    void addArcs(float length);
    bool isNearTheSea(Vec2 point) const;
    bool swimsInFile() const;

    TrailSetting setting_;
    float direction_ = -1;
    float heading_ = 0;
    Stretch stretch_;
    std::vector<Trail> trails_;
    std::vector<Vec2> offsets_;  ///< Of each fish from the one before it.
};

}  // namespace lagoon
