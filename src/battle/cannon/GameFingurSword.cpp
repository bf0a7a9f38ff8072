/*
 * Judges the finger's speed by how much trail gathers between two draws. Touches append points
 * through addPoitsToLineList(), and draw() paints the trail and then trims it, so it takes a fast
 * finger to gather enough entries to cut. The hit test, the sound and the trimming all go by that
 * one length.
 */
#include "battle/cannon/GameFingurSword.h"

#include <ranges>

#include "engine/render/Renderer.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

// Counted in entries of the trail, which has two for each point that the finger moves.
constexpr int kCuttingLength = 30;
constexpr int kTrimStep = 100;
constexpr int kSoundLength = 150;
constexpr int kMaxLength = 300;

constexpr float kTipWidth = 12;
constexpr float kReach = 0.8f;  // of a fish's narrower side
constexpr double kSlowestSoundMilliseconds = 500;
constexpr Vec2 kNowhere{-100, -100};

}  // namespace

void GameFingurSword::addPoitsToLineList(const Touch& touch, bool began) {
    const Vec2 from = began ? touch.location : touch.previousLocation;
    const float distance = from.distanceTo(touch.location);
    // A touch that has just begun has distance 0 and adds nothing. A move of 3.7 points adds 3
    // points, twice each, so 6 entries.
    if (distance <= 1) return;
    for (int i = 0; i < static_cast<int>(distance); ++i) {
        trail_.insert(trail_.end(), 2, from + (touch.location - from) * (static_cast<float>(i) / distance));
    }
}

void GameFingurSword::modifyPoitLineList() {
    if (length() > kSoundLength) soundBlade();
    // 120 entries shrink to 20 and 500 to 300, while fewer than 30 are dropped at once.
    const int kept = isLengthLegal() ? std::clamp(length() - kTrimStep, 0, kMaxLength) : 0;
    trail_.erase(trail_.begin(), trail_.end() - kept);
}

// The faster the finger, the more often the blade swishes.
void GameFingurSword::soundBlade() {
    const double now = Clock::preciseNow() * 1000;
    const int chance = Random::below(100);
    // At 300 entries the pause is 500 * 150 / 300 = 250 milliseconds, shifted at random by -50 to
    // 49.
    const double pause = kSlowestSoundMilliseconds * kSoundLength / length() + (chance - 50);
    if (now - lastSoundMilliseconds_ <= pause) return;
    lastSoundMilliseconds_ = now;
    GameHelper::playSoundWithStr(chance % 2 == 1 ? "FingurSwordOver2.mp3" : "FingurSwordOver1.mp3");
}

bool GameFingurSword::isLengthLegal() const { return length() >= kCuttingLength; }

Vec2 GameFingurSword::getFirstPont() const { return trail_.empty() ? kNowhere : trail_.back(); }

bool GameFingurSword::isHitByFirstPoint(const Node& sprite) const {
    if (!isLengthLegal()) return false;
    const Vec2 tip{std::trunc(trail_.back().x), std::trunc(trail_.back().y)};
    // A fish 100 by 60 gets a square 96 wide around its world position, so the tip counts within
    // 48 points each way.
    const float side = 2 * kReach * std::min(sprite.width(), sprite.height());
    return Rect::around(sprite.worldPosition(), {side, side}).contains(tip);
}

void GameFingurSword::draw(Renderer& renderer) {
    float width = kTipWidth;
    for (const Vec2 point : std::views::reverse(trail_)) {
        width -= 2 * width / static_cast<float>(length());
        if (point.x > 1 && point.y > 1) renderer.drawPoint(point, width, color());
    }
    // Trims only after the loop, which reads the points and their number.
    modifyPoitLineList();
}

}  // namespace lagoon
