/*
 * Decides whether a weapon touches a fish. Bullets, nets, thunderbolts and sharks first go through
 * exposedCorners, which discards distant or unseen fish with cheaper tests before the exact shapes
 * are compared. Bullets, lasers and sharks are compared as polygons, nets and bolt tips as
 * circles. A node's tag serves as the level of a laser or net, so it must be set before the test.
 */
#include "battle/fish/HitTests.h"

#include <cmath>

#include "battle/fish/GameFish.h"
#include "engine/render/SpriteFrames.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr Size kBulletHead{10, 15};
/// A thunderbolt strikes this far short of its picture's tip.
constexpr float kBoltTipInset = 25;

/// The node's bounds in the world, in whole points.
Rect worldBox(const Node& node) {
    const Rect box = node.parent() ? node.parent()->toWorld().apply(node.boundingBox()) : node.boundingBox();
    const Vec2 low{std::trunc(box.minX()), std::trunc(box.minY())};
    return {low.x, low.y, std::trunc(box.maxX()) - low.x, std::trunc(box.maxY()) - low.y};
}

/// The fish's corners, if the cheap tests leave a hit possible: it is near the weapon, and in sight.
std::optional<Corners> exposedCorners(const Node& weapon, const GameFish& fish) {
    const Ref<Sprite>& body = fish.getFishSprite();
    if (!body || !body->parent() || !worldBox(*body).intersects(worldBox(weapon))) return std::nullopt;
    const std::optional<Corners> corners = fish.getFishCorners();
    return polygonCollision(*corners, cornersOf(Director::shared().visibleRect())) ? corners : std::nullopt;
}

/// The share of a net's picture that catches.
float netReach(const Node& net) {
    // This tag must be tested first, since 154 would otherwise count as a high level and get the
    // full reach. A level 4 net 200 wide catches within a radius of 0.7 * 200 / 2 = 70.
    if (net.tag() == kScaledNetTag) return net.scale();
    if (net.tag() < 4) return 0.5f;
    return net.tag() <= 5 ? 0.7f : 1.0f;
}

// The widths change at levels 6, 11 and 16: level 10 still gives 10, and level 11 gives 17.
float laserWidth(int level) {
    if (level < 6) return 8;
    if (level < 11) return 10;
    return level > 15 ? 26 : 17;
}

float boltWidth() {
    // Looked up on the first call and kept for the whole run, so the frame must be loaded before
    // the first thunderbolt test. Without it the width is 0.
    static const Ref<const SpriteFrame> picture = SpriteFrames::get("bullet42.png");
    return picture ? picture->size.width : 0;
}

}  // namespace

Corners getBulletCorners(const Node& bullet) {
    const Vec2 heading = headingOf(bullet.rotation());
    // For a bullet 55 high the centre lies (55 - 15) / 2 = 20 ahead, and half the head's 15 brings
    // the front edge to 27.5, exactly half the bullet's height.
    const Vec2 head = bullet.position() + heading * ((bullet.height() - kBulletHead.height) / 2);
    return turnedRectangle(head, kBulletHead / 2, heading);
}

bool GameHelper::hitCheckWithBulletAndFish(const Node& bullet, const GameFish& fish) {
    const std::optional<Corners> corners = exposedCorners(bullet, fish);
    return corners && polygonCollision(*corners, getBulletCorners(bullet));
}

bool GameHelper::hitCheckWithNetAndFish(const Node& net, const GameFish& fish) {
    const std::optional<Corners> corners = exposedCorners(net, fish);
    return corners && polygonCircleCollision(*corners, {net.position(), netReach(net) * net.width() / 2});
}

bool GameHelper::hitCheckWithThunderboltNetAndFish(const Node& net, const GameFish& fish) {
    const std::optional<Corners> corners = exposedCorners(net, fish);
    if (!corners) return false;
    // The bolt is measured from its position along its heading: a height of 325 at scale 1 puts
    // the striking circle 300 away.
    const Vec2 tip =
        net.position() + headingOf(net.rotation()) * (net.height() * net.scaleY() - kBoltTipInset);
    return polygonCircleCollision(*corners, {tip, netReach(net) * boltWidth() / 2});
}

// Asks the fish for its corners directly, without the box and visibility tests of the other
// weapons. The rectangle's centre lies half a length ahead, so the beam begins at the laser's
// position: at level 7 and height 600 it is 10 wide and centred 300 ahead.
bool GameHelper::hitCheckWithLaserAndFish(const Node& laser, const GameFish& fish) {
    const std::optional<Corners> corners = fish.getFishCorners();
    if (!corners || laser.height() < 0) return false;
    const Vec2 heading = headingOf(laser.rotation());
    const Size half = Size{laserWidth(laser.tag()), laser.height()} / 2;
    return polygonCollision(*corners,
                            turnedRectangle(laser.position() + heading * half.height, half, heading));
}

bool GameHelper::hitCheckWithSharkAndFish(const GameFish& shark, const GameFish& fish) {
    if (!shark.getFishSprite()) return false;
    const std::optional<Corners> corners = exposedCorners(*shark.getFishSprite(), fish);
    return corners && polygonCollision(*shark.getFishCorners(), *corners);
}

bool GameHelper::pointIsInRect(const Rect& rect, Vec2 point, float scaleX, float scaleY) {
    // The rectangle grows from its origin, not its centre: from 10 with a width of 100 and a scale
    // of 2 it spans 10 to 210.
    return Rect{rect.origin, {rect.size.width * scaleX, rect.size.height * scaleY}}.contains(point);
}

}  // namespace lagoon
