/*
 * Builds one or two layers of fish outside the visible sea and sends them across it in a straight
 * line. The constructor picks the movement from the type, and each movement places its formations
 * and then starts them. Where there are two, one leads and reports to the delegate while the other
 * follows silently, so the beginning and the end are announced once per shoal. Speed changes and
 * pauses later reach the moves through the stored formations.
 */
#include "battle/fish/FishShoal.h"

#include <algorithm>
#include <cmath>

namespace lagoon {
namespace {

constexpr float kInitialSpeed = 0.5f;
/// How far outside the sea a formation waits.
constexpr float kRunUp = 100;
constexpr float kClearOffSeconds = 2.5f;

Rect sea() { return Director::shared().visibleRect(); }

void flipSprites(const Node& node) {
    // Recursion also reaches sprites attached to a fish's body, which must be mirrored along with
    // it.
    for (const Ref<Node>& child : node.children()) {
        if (auto* sprite = dynamic_cast<Sprite*>(child.get())) sprite->setFlipY(true);
        flipSprites(*child);
    }
}

}  // namespace

FishShoal::FishShoal(ShoalType type, bool bait) : type_(type), speed_(kInitialSpeed) {
    switch (shoalMovement(type)) {
        case ShoalMovement::Horizontal: horizontalMove(bait); break;
        case ShoalMovement::Vertical: verticalMove(); break;
        case ShoalMovement::Crossing: crossMove(); break;
    }
}

Ref<Layer> FishShoal::buildShoal(ShoalType type) {
    const auto formation = addChild(make<Layer>());
    Size size{0, sea().size.height};
    for (const FormationPlace& place : shoalFormation(type)) {
        // Every place must name a kind from the catalogue, since the fish is used at once. The
        // reference is good only until the next emplace_back, which may move the list's storage.
        const Ref<GameFish>& fish = fishes_.emplace_back(GameFish::createWithFishType(place.kind));
        const Vec2 position{place.x, size.height / 2 + place.y};
        const auto body = formation->addChild(fish->getFishSprite(), position, 0, GameFish::kShoalMemberTag);
        // The width reaches the largest x plus that body's width: 60 points wide at x = 300 makes
        // 360. The movements add it to their distance so that the tail gets across too.
        size.width = std::max(size.width, place.x + body->width());
    }
    formation->setContentSize(size);
    formation->setAnchor(anchor::kLeft);
    return formations_.emplace_back(formation);
}

// Turned round and mirrored, the fish face the other way without swimming on their backs.
void FishShoal::flipLayer(Layer& layer) {
    layer.setRotation(180);
    flipSprites(layer);
}

void FishShoal::horizontalMove(bool bait) {
    const auto formation = buildShoal(type_);
    formation->setPosition(sea().at(1, 0) + Vec2{kRunUp, 0});
    // With a sea 960 wide and a formation of 400, the move is 1460 to the left. The front starts
    // 100 outside the right edge and ends 400 beyond the left one, which brings the tail exactly
    // to that edge.
    lead(*formation, {-(formation->width() + sea().size.width + kRunUp), 0}, bait ? 0 : kClearOffSeconds);
}

void FishShoal::verticalMove() {
    const float height = sea().size.height;
    const auto falling = buildShoal(type_);
    falling->setPosition(sea().at(1, 0.5f) + Vec2{-height / 4, kRunUp});
    falling->setRotation(-90);
    const auto rising = buildShoal(type_);
    rising->setPosition(sea().at(0, -0.5f) + Vec2{height / 4, -kRunUp});
    rising->setRotation(90);

    // Both formations have the same type and so the same width, which lets one distance serve
    // both. A sea 640 high and a width of 400 give 1240: the run-up, the sea, the tail and another
    // 100 beyond.
    const Vec2 distance{0, height + 2 * kRunUp + rising->width()};
    lead(*rising, distance);
    follow(*falling, -distance);
}

void FishShoal::crossMove() {
    const Vec2 diagonal = sea().size.at(1, 1);
    const float slope = toDegrees(std::atan2(diagonal.y, diagonal.x));
    const auto fromLeft = buildShoal(type_);
    flipLayer(*fromLeft);
    fromLeft->setPosition(sea().at(0, -0.5f) + Vec2{-kRunUp, -kRunUp});
    // Replaces the half turn that flipLayer set, so the 180 has to be included again.
    fromLeft->setRotation(180 - slope);
    const auto fromRight = buildShoal(type_);
    fromRight->setPosition(sea().at(1, -0.5f) + Vec2{kRunUp, -kRunUp});
    fromRight->setRotation(slope);

    // For a sea of 800 by 600 the diagonal is 1000 long. A formation of 400 then travels 1500, or
    // (1200, 900), and its partner (-1200, 900).
    const Vec2 distance = diagonal.normalized() * (diagonal.length() + fromLeft->width() + kRunUp);
    lead(*fromLeft, distance);
    follow(*fromRight, {-distance.x, distance.y});
}

void FishShoal::lead(Layer& formation, Vec2 distance, float wait) {
    // The delegate is looked up when the action fires, not now. This runs inside the constructor,
    // before setDelegate can have been called.
    const auto shoalDidBegin = [this] {
        if (delegate_) delegate_->shoalDidBegin(*this, fishes_);
    };
    const auto shoalDidEnd = [this] {
        if (delegate_) delegate_->shoalDidEnd(*this, fishes_);
    };
    formation.run(sequence(delay(wait), call(shoalDidBegin), moveBy(shoalCrossingSeconds(type_), distance),
                           call(shoalDidEnd)),
                  GameFish::kTrailActionTag, speed_);
}

void FishShoal::follow(Layer& formation, Vec2 distance) {
    formation.run(moveBy(shoalCrossingSeconds(type_), distance), GameFish::kTrailActionTag, speed_);
}

void FishShoal::setSpeed(float speed) {
    // Later changes leave the remembered speed alone. Going from 0.5 to 2 and then to 0 still
    // resumes at 0.5.
    if (!savedSpeed_) savedSpeed_ = speed_;
    speed_ = speed;
    for (const Ref<Layer>& formation : formations_)
        formation->setActionSpeed(GameFish::kTrailActionTag, speed);
}

void FishShoal::resumeSpeed() {
    if (!savedSpeed_) return;
    setSpeed(*savedSpeed_);
    // Must come after setSpeed, which would otherwise find nothing saved and remember the speed
    // being left.
    savedSpeed_.reset();
}

void FishShoal::setFrozen(bool frozen) {
    for (const Ref<Layer>& formation : formations_) frozen ? formation->pause() : formation->resume();
}

void FishShoal::pause() {
    setFrozen(true);
    for (const Ref<GameFish>& fish : fishes_) {
        // A captured fish is left out so that its capture animation is not paused here. On
        // resuming, a fish that was not paused simply returns.
        if (!fish->isCaptured()) fish->pause();
    }
    setSpeed(0);
}

void FishShoal::resume() {
    setFrozen(false);
    for (const Ref<GameFish>& fish : fishes_) fish->resume();
    resumeSpeed();
}

}  // namespace lagoon
