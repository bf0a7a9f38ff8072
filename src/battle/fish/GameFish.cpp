/*
 * Creates fish from their catalogue entries and controls the body's speed, pausing, hit area and
 * tint. What a call affects depends on formation(): for a free fish the body itself, for a shoal
 * member the layer that carries the whole shoal. Methods that act on the body return early once it
 * is gone.
 */
#include "battle/fish/GameFish.h"

#include <utility>

#include "foundation/codes/Notifications.h"
#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

constexpr int kBombFishLevel = 10;
constexpr float kFleeingSpeed = 3;
constexpr float kTintedSpeed = 0.5f;
constexpr float kSplitSeconds = 1;

}  // namespace

Ref<GameFish> GameFish::createWithFishType(FishType kind, bool bomb) {
    const FishInfoEntry* info = findFishInfo(kind);
    return check(info, "fishType not found!") ? make<GameFish>(kind, *info, bomb) : nullptr;
}

GameFish::GameFish(FishType kind, const FishInfoEntry& info, bool bomb) : kind_(kind), info_(info) {
    // info_ is this fish's own copy, so the catalogue's level is untouched.
    if (bomb) info_.level = kBombFishLevel;
    setupFishSprite(bomb);
}

void GameFish::updateSpeed(float factor) {
    if (!body_) return;
    // Keeps the whole part only: a tinted fish moves at 0.5 but speedFactor() answers 0.
    speedFactor_ = static_cast<int>(factor);
    Node* carrier = formation() ? formation() : body_.get();
    carrier->setActionSpeed(kTrailActionTag, factor);
}

void GameFish::driveAway() { driveAwayWithSpeed(kFleeingSpeed); }

void GameFish::driveAwayWithSpeed(float factor) {
    // Unlike updateSpeed, this addresses the body even in a shoal and leaves speedFactor_ as it
    // was.
    if (body_) body_->setActionSpeed(kTrailActionTag, factor);
}

void GameFish::pause() {
    // exchange sets the mark and returns the old one, so a repeated pause does nothing. Pausing
    // one shoal member halts the layer that carries the others as well.
    if (!body_ || std::exchange(paused_, true)) return;
    if (formation()) formation()->pause();
    body_->pause();
    for (const Ref<Node>& part : body_->children()) part->pause();
}

void GameFish::resume() {
    if (!body_ || !std::exchange(paused_, false)) return;
    if (formation()) formation()->resume();
    body_->resume();
    for (const Ref<Node>& part : body_->children()) part->resume();
}

std::optional<Corners> GameFish::getFishCorners() const {
    if (!body_) return std::nullopt;
    // All halves are whole numbers: a fish 19 wide is hit across 18 points.
    const Size half{info_.width / 2, info_.height / 2};
    // Division drops the fraction towards zero, so an offset of -5 becomes -2.
    const Vec2 offset{info_.offsetX / 2, info_.offsetY / 2};
    const Vec2 heading = headingOf(body_->rotation());
    const Vec2 shift = Vec2{heading.y, heading.x} * offset.x + heading * offset.y;
    // A shoal member's own position is relative to its formation, so its world position is used
    // instead.
    const Vec2 centre = (isInShoal() ? bodyPosition() : body_->position()) + shift;

    Corners corners = turnedRectangle(centre, half, heading);
    if (fighting_ && body_->parent()) {
        // Outside a match the fish layer's coordinates serve as world coordinates; in the arena
        // they differ and each corner is converted.
        for (Vec2& corner : corners) corner = body_->parent()->toWorld(corner);
    }
    return corners;
}

void GameFish::becomeColor(Color color) {
    if (!body_) return;
    body_->setColor(color);
    for (const Ref<Node>& part : body_->children()) part->setColor(color::kGreen);
    // Slowing a shoal member would slow its whole formation.
    if (!isInShoal()) updateSpeed(kTintedSpeed);
    blink(true);
}

void GameFish::splitNewFish() {
    if (!body_) return;
    if (!isInShoal()) updateSpeed(0);
    const auto split = [this] {
        blink(false);
        // The position is read after the wait. A shoal member has swum on meanwhile, so the new
        // fish is requested where the body is now.
        postNotification(notice::kAddFish, Dictionary{{"point", StringFromPoint(bodyPosition())},
                                                      {"fishtype", StringFromIntValue(kind_)}});
        if (!isInShoal()) updateSpeed(1);
    };
    body_->run(sequence(delay(kSplitSeconds), call(guard(split))));
}

}  // namespace lagoon
