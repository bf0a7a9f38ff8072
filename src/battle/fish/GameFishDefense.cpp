/*
 * Gives a fish that was hit a chance to defend itself for a few seconds, then returns it to normal
 * swimming. runDefenseAction picks the defence by kind and by lot, and startDefense sets the
 * timer. The caller then counts down with defenseDecrease and calls resumeFromDefense once that
 * returns false.
 */
#include "battle/fish/GameFish.h"

namespace lagoon {
namespace {

constexpr int kDefenseActionTag = 9999;

constexpr float kBraceSeconds = 2;
constexpr float kThornSeconds = 3;
constexpr float kTortoiseSeconds = 2;
constexpr int kTortoiseFrames = 7;

constexpr int kFirstCoverPercent = 10;
constexpr int kLaterCoverPercent = 5;
constexpr int kBracePercent = 5;

/// A fish that is already fleeing at this speed does not brace.
constexpr float kTooFastToBrace = 2;
/// A tortoise that stopped this near a cannon would shield all that swims behind it.
constexpr float kCannonClearance = 80;

bool drawPercent(int percent) { return Random::below(100) < percent; }

}  // namespace

bool GameFish::runDefenseAction() {
    if (!body_ || isInShoal() || captured_) return false;
    // A hit during cover sets the full time again: a Thorn with 1 second left is back at 3. The
    // answer stays false because the fish is already in the caller's list of defenders, and true
    // would add it twice.
    if (defenseSeconds_ > 0) {
        if (kind_ == FishKind::Thorn) defenseSeconds_ = kThornSeconds;
        if (kind_ == FishKind::Tortoise) defenseSeconds_ = kTortoiseSeconds;
        return false;
    }
    switch (kind_) {
        case FishKind::BlueFish:
        case FishKind::DevilRay: return braceAgainstNets();
        case FishKind::Thorn:
            if (!drawsCover()) return false;
            return takeCover(kThornSeconds, createFramesAction("def_", info_.runFrames, info_.runDelay));
        case FishKind::Tortoise:
            if (!isClearOfCannons() || !drawsCover()) return false;
            // This ends its trail too, and any blink with it. The fish layer plans a new trail afterwards.
            body_->stopAllActions();
            // The blink may have been stopped halfway through a fade, and its closing call will
            // not come. Without these two lines the tortoise would stay pale and ignore later
            // short blinks.
            body_->setOpacity(kOpaque);
            blinking_ = false;
            if (paused_) body_->pause();
            // Played once, unlike the loop of the Thorn.
            return takeCover(kTortoiseSeconds, animate(frameNames("def_", kTortoiseFrames), info_.runDelay));
        default: return false;
    }
}

// Bracing leaves the picture and the actions alone and only starts the timer. It needs a running
// trail, whose speed is compared with the limit.
bool GameFish::braceAgainstNets() {
    if (!body_->hasAction(kTrailActionTag) || !drawPercent(kBracePercent)) return false;
    if (body_->actionSpeed(kTrailActionTag) >= kTooFastToBrace) return false;
    startDefense(kBraceSeconds);
    return true;
}

bool GameFish::takeCover(float seconds, Action animation) {
    body_->setPicture(frameNames("def_", 1).front());
    // The swim loop has to stop, or two animations would set the picture in turn.
    // resumeFromDefense starts it again.
    body_->stopAction(kSwimActionTag);
    body_->stopAction(kDefenseActionTag);
    body_->run(std::move(animation), kDefenseActionTag);
    startDefense(seconds);
    return true;
}

bool GameFish::drawsCover() const {
    return drawPercent(defenseCount_ == 0 ? kFirstCoverPercent : kLaterCoverPercent);
}

// In a fight the cannons are at the middle of the left and right edges, otherwise there is one at
// the middle of the bottom. The distance grows with the content scale: 160 at a scale of 2.
bool GameFish::isClearOfCannons() const {
    const Rect sea = Director::shared().visibleRect();
    const auto isClearOf = [this](Vec2 cannon) {
        const Vec2 position = fighting_ ? bodyPosition() : body_->position();
        return position.distanceTo(cannon) > kCannonClearance * Director::shared().contentScale();
    };
    return fighting_ ? isClearOf(sea.at(1, 0.5f)) && isClearOf(sea.at(0, 0.5f)) : isClearOf(sea.at(0.5f, 0));
}

void GameFish::startDefense(float seconds) {
    defenseSeconds_ = seconds;
    defending_ = true;
    ++defenseCount_;
}

// Answers whether the defence goes on. With steps of 0.75, a defence of 2 seconds goes to 1.25,
// 0.5 and then 0, so the third call returns false.
bool GameFish::defenseDecrease(float seconds) {
    // It stops at exactly 0, which is what automatic fire waits for.
    defenseSeconds_ = std::max(0.0f, defenseSeconds_ - seconds);
    return defenseSeconds_ > 0;
}

void GameFish::resumeFromDefense() {
    if (!body_) return;
    defending_ = false;
    if (kind_ == FishKind::BlueFish || kind_ == FishKind::DevilRay) updateSpeed(1);
    if (kind_ == FishKind::Thorn || kind_ == FishKind::Tortoise) {
        body_->setPicture(frameNames("_", 1).front());
        body_->stopAction(kDefenseActionTag);
        // It runs under the swim tag again so that the next takeCover can stop it.
        body_->run(createFramesAction("_", info_.runFrames, info_.runDelay), kSwimActionTag);
    }
}

}  // namespace lagoon
