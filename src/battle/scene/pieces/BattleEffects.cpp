/*
 * Builds short effects out of nodes and timed actions. Some functions attach their work to a given
 * parent; others return a loose node that the caller must add to the scene. The timed ones end in
 * removeSelf and need no further care, whereas a spotlight has no timer. presentReward only sets
 * up its picture and returns the action for the caller to run.
 */
#include "battle/scene/pieces/BattleEffects.h"

#include "battle/cannon/GameCannon.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/helper/NodeShorthands.h"

namespace lagoon {
namespace {

constexpr int kLightningDepth = 100;
constexpr float kBoltSeconds = 0.8f;

constexpr float kShakeStepSeconds = 0.03f;
constexpr int kShakeRounds = 3;
constexpr int kVibrationMilliseconds = 500;

void addBolt(Node& parent, Vec2 from, Vec2 to, float thickness) {
    const auto bolt = parent.addChild(GameHelper::showFlashAction(), from, kLightningDepth);
    // Anchored at its foot, the bolt turns about the start point and stretches towards the end: a
    // gap of 300 and a picture 150 high give a vertical scale of 2. The floor of 1 avoids a
    // division by zero for a picture without height.
    bolt->setAnchor(anchor::kBottom);
    bolt->setRotation(static_cast<float>(GameCannon::degreeOfPoint(to, from)));
    bolt->setScale(thickness, from.distanceTo(to) / std::max(bolt->height(), 1.0f));
    bolt->run(sequence(delay(kBoltSeconds), removeSelf()));
}

}  // namespace

Ref<ParticleSystem> burstOf(std::string_view file, ParticleSystem::Positions positions) {
    const Ref<ParticleSystem> burst = ParticleSystemWithFile(file);
    burst->setPositions(positions);
    burst->setRemovesItself(true);
    return burst;
}

void showChainLightning(Node& parent, const std::vector<Vec2>& points, int cannonLevel) {
    // Level 1 gives a scale of about 0.41 and level 40 about 1.
    const float scale = static_cast<float>(cannonLevel) / 66.7f + 0.4f;
    for (const Vec2& point : points) {
        const auto sparks = burstOf("leitingpaobaozha.plist", ParticleSystem::Positions::Free);
        parent.addChild(sparks, point, kLightningDepth)->setScale(scale);
    }
    // Starting at 1 copes with an empty list, and a single point gets sparks but no bolt.
    for (size_t i = 1; i < points.size(); ++i) addBolt(parent, points[i - 1], points[i], scale);
}

void shakeAnimation(Node& node, bool vibrate, float reach) {
    const auto to = [reach](float x, float y) { return moveTo(kShakeStepSeconds, Vec2{x, y} * reach); };
    // The moves are absolute, so the node starts from the origin and the closing step brings it
    // back there. Three rounds of four steps and that last one take 13 times 0.03, about 0.39
    // seconds.
    node.setPosition({});
    node.run(sequence(repeat(sequence(to(0, 1), to(1, 0), to(0, -1), to(-1, 0)), kShakeRounds), to(0, 0)));
    if (vibrate) GameHelper::setVibrator(kVibrationMilliseconds);
}

Ref<Node> tideFlash() {
    const auto flash = make<ColorLayer>(color::kWhite, 0);
    // The layer starts clear, is fully white after about 0.27 seconds and is gone after about
    // 1.08.
    flash->run(sequence(delay(0.2f), fadeTo(0.067f, kOpaque), delay(0.067f), fadeOut(0.75f), removeSelf()));
    return flash;
}

Ref<Node> colourBurst() {
    const auto burst = Sprite::create("color1.png");
    burst->run(GameHelper::frameAction("color", 22, 0.1f, 1));
    burst->run(sequence(delay(1), removeSelf()));
    return burst;
}

Ref<Node> passingFinger(Vec2 point, float seconds) {
    const auto finger = GameHelper::fingerSpriteAtPosition(point);
    finger->setScale(0.5f);
    finger->setRotation(-90);
    finger->run(sequence(delay(seconds), removeSelf()));
    return finger;
}

Ref<Node> spotlight(Vec2 point, MenuItem::Handler onHole) {
    const Vec2 origin = GameHelper::visibleOrigin();
    const auto hole = Sprite::create("mask_00.png");
    hole->setScale(0.5f);
    // The shade is placed at the visible origin, so positions inside it are taken relative to
    // that: with an origin of (0, 40), a point at height 100 lies at 60 within the shade.
    const auto shade =
        GameHelper::blackMaskWithPositionAndMenuSelect(hole, point - origin, nullptr, std::move(onHole));
    shade->setPosition(origin);
    // In the upper half the hand comes from below, or the edge of the screen would cut it off.
    const auto finger = shade->addChild(GameHelper::fingerSpriteAtPosition(point - origin), 1);
    if (point.y > GameHelper::getCenter().y) finger->setRotation(180);
    return shade;
}

Action presentReward(Node& picture, float scale) {
    picture.setPosition(GameHelper::myPos(700, 100));
    picture.setOpacity(0);
    picture.setScale(0);
    return spawn(fadeIn(0.3f), moveTo(1, GameHelper::getCenter()), scaleTo(1, scale));
}

}  // namespace lagoon
