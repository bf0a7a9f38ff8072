/*
 * Creates groups of fish and turns planned trails into actions on their bodies. A new group gets
 * one entry plan, made from its first fish, with a trail for each member; an existing fish gets a
 * plan onward from its present pose. Both end in setupTrailAction, which chains the legs into one
 * tagged sequence.
 */
#include "battle/fish/GameFishFactory.h"

namespace lagoon {
namespace {

TrailPlanner plannerFor(const GameFish& leader) {
    const Director& director = Director::shared();
    // A runSpeed below 1 counts as 1, so the planner does not have to handle a speed of zero.
    return TrailPlanner({leader.getFishType(), std::max(1, leader.info().runSpeed),
                         leader.getFishSprite()->contentSize(), director.visibleRect(),
                         director.contentScale()});
}

void faceRight(Sprite& body) {
    body.setFlipX(true);
    // The direct child sprites are flipped one by one, so that the parts face the same way as the
    // body.
    for (const Ref<Node>& child : body.children()) {
        if (auto* part = dynamic_cast<Sprite*>(child.get())) part->setFlipX(true);
    }
}

}  // namespace

FishList GameFishFactory::create(FishType kind, int count, bool bomb) {
    // At least one fish is needed, because the planner is set up from group.front().
    if (!check(count >= 1 && findFishInfo(kind), "检查鱼数量和类别")) return {};
    FishList group;
    for (int i = 0; i < count; ++i) group.push_back(GameFish::createWithFishType(kind, bomb));

    TrailPlanner planner = plannerFor(*group.front());
    const TrailStart start = planner.setupInitialTrail();
    const std::vector<Trail> trails = planner.planEntry(start, count);
    for (int i = 0; i < count; ++i) {
        Sprite& body = *group[i]->getFishSprite();
        if (start.rightwards) faceRight(body);
        body.setRotation(start.heading);
        // The pose must be set before the trail runs, as the moves start from wherever the body
        // is.
        body.setPosition(trails[i].start);
        setupTrailAction(*group[i], trails[i]);
    }
    return group;
}

void GameFishFactory::reCreateFish(GameFish& fish) {
    const Ref<Sprite>& body = fish.getFishSprite();
    if (!body) return;
    // Without this the old trail would go on pulling at the body along with the new one.
    body->stopAction(GameFish::kTrailActionTag);
    setupTrailAction(fish,
                     plannerFor(fish).planOnward({body->position(), body->rotation(), body->isFlippedX()}));
}

void GameFishFactory::setupTrailAction(GameFish& fish, const Trail& trail) {
    std::vector<Action> steps;
    steps.reserve(trail.legs.size());
    for (const TrailLeg& leg : trail.legs) {
        steps.push_back(leg.arc ? curveAction(leg) : straightAction(leg, fish.getFishType()));
    }
    // The tag is how reCreateFish replaces the trail and how braceAgainstNets finds it and reads
    // its speed.
    fish.getFishSprite()->run(sequence(std::move(steps)), GameFish::kTrailActionTag);
}

Action GameFishFactory::straightAction(const TrailLeg& leg, FishType kind) {
    const bool swimsInStrokes = kind == FishKind::Jellyfish || kind == FishKind::Tortoise;
    // Easing out makes each leg start fast and slow down towards its end.
    return swimsInStrokes ? easeSineOut(moveTo(leg.seconds, leg.end)) : moveTo(leg.seconds, leg.end);
}

Action GameFishFactory::curveAction(const TrailLeg& leg) {
    // Both Bezier controls are the same point. The turn takes as long as the move, so the fish
    // reaches its end heading just as it arrives.
    return spawn(bezierTo(leg.seconds, leg.arc->control, leg.arc->control, leg.end),
                 rotateTo(leg.seconds, leg.arc->endHeading));
}

}  // namespace lagoon
