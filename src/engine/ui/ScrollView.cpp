/*
 * Moves a container behind a clipping window, driven by a finger, by an animation or by its own
 * momentum. A drag starts once the finger has passed the slop, moves the container and averages
 * velocity_; lifting the finger starts the coast timer, which carries the fling on, springs back
 * from beyond an end and finally stops itself. Scrolling goes through moveContainer(), so the
 * delegate hears of each step. stopMoving() ends the timer and the animation together, so that a
 * new kind of movement does not compete with an old one.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr std::string_view kCoastTimer = "coast";
constexpr int kAnimationTag = 0x5c0;

// A drag begins only beyond this distance, so that a tap on an item does not nudge the view.
constexpr float kSlopPoints = 3;
// The share of the finger's movement that the container follows beyond an end: 10 points of finger
// move it 4.
constexpr float kDragPastEnd = 0.4f;
// A finger that rested this long before lifting flings nothing.
constexpr std::uint64_t kRestFrames = 4;
// Rates of decay, per second.
constexpr float kFriction = 4;
constexpr float kBrakePastEnd = 30;
constexpr float kSpring = 14;
// Coasting ends when the speed, in points a second, and the distance left to spring back, in
// points, are both below these.
constexpr float kStillSpeed = 6;
constexpr float kStillDistance = 0.25f;

}  // namespace

ScrollView::ScrollView(Size viewSize, Direction direction, Ref<Node> container) : direction_(direction) {
    setContentSize(viewSize);
    if (!container) {
        container = make<Node>();
        container->setContentSize(viewSize);
    }
    setContainer(std::move(container));
    enableTouches(kMenuTouchPriority, Swallow::No);
}

// The container must not be none, since it is used at once. Movement stops first, or a running
// fling would carry on with the new container.
void ScrollView::setContainer(Ref<Node> container) {
    stopMoving();
    if (container_) container_->removeFromParent();
    container_ = std::move(container);
    container_->setAnchor(anchor::kBottomLeft);
    addChild(container_, Vec2{});
}

Vec2 ScrollView::minOffset() const {
    // A view 300 wide over a container 800 wide, scale included, gives -500; a container only 200
    // wide gives +100.
    return {width() - container_->width() * container_->scaleX(),
            height() - container_->height() * container_->scaleY()};
}

Vec2 ScrollView::alongDirection(Vec2 movement) const {
    return {direction_ == Direction::Vertical ? 0 : movement.x,
            direction_ == Direction::Horizontal ? 0 : movement.y};
}

// Across its direction the container stays wherever it was put.
Vec2 ScrollView::clamped(Vec2 offset) const {
    const Vec2 least = minOffset();
    // The two axes nest their limits differently, which matters when the container is smaller than
    // the view and the least offset is positive. With a least offset of 100 on both axes, x ends
    // at 0, the left edge, and y at 100, the top.
    return {direction_ == Direction::Vertical ? offset.x : std::min(std::max(offset.x, least.x), 0.0f),
            direction_ == Direction::Horizontal ? offset.y : std::max(std::min(offset.y, 0.0f), least.y)};
}

void ScrollView::moveContainer(Vec2 offset) {
    container_->setPosition(offset);
    if (delegate_) delegate_->scrollViewDidScroll(*this);
}

void ScrollView::stopMoving() {
    velocity_ = {};
    unschedule(kCoastTimer);
    stopAction(kAnimationTag);
}

void ScrollView::setContentOffset(Vec2 offset) {
    stopMoving();
    moveContainer(offset);
}

void ScrollView::animateContentOffset(Vec2 offset, float seconds) {
    stopMoving();
    const auto glide = [this, from = contentOffset(), offset](Node&, float progress) {
        // This calls moveContainer() because setContentOffset() would stop the very animation that
        // is running here.
        moveContainer(from * (1 - progress) + offset * progress);
    };
    run(tween(seconds, glide), kAnimationTag);
}

// The offset is that of the lower-left corner, so the top of the content shows at the least y, not
// at zero.
void ScrollView::scrollToTop() { setContentOffset({contentOffset().x, minOffset().y}); }

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isShown() || !containsWorldPoint(touch.location)) return false;
    dragging_ = false;
    if (isScheduled(kCoastTimer)) velocity_ = {};  // A finger stops a fling; a spring back goes on.
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    const auto since = [&](Vec2 earlier) {
        // Both points are converted to the view's own space before subtracting, so the drag keeps
        // pace with the finger when the view is scaled.
        return alongDirection(fromWorld(touch.location) - fromWorld(earlier));
    };
    if (!dragging_) {
        // The distance counts along the scrolling direction, so a sideways swipe over a vertical
        // view starts no drag.
        if (since(touch.startLocation).length() < kSlopPoints) return;
        stopMoving();
        dragging_ = true;
    }
    // Measured from the previous location, not from the start, so that the container does not jump
    // by the slop when the drag begins.
    const Vec2 movement = since(touch.previousLocation);
    const Vec2 offset = contentOffset();
    const bool pastEnd = offset != clamped(offset);
    moveContainer(bounces_ ? offset + movement * (pastEnd ? kDragPastEnd : 1) : clamped(offset + movement));

    const Director& director = Director::shared();
    // At least one frame, as two moves within the same frame would otherwise divide by zero.
    const auto frames = std::max<std::uint64_t>(director.frameCount() - lastMoveFrame_, 1);
    // Averaging with the old value smooths uneven moves: 8 points in one frame of 1/60 second are
    // 480 a second, which after a standstill gives 240.
    velocity_ = (velocity_ + movement / (static_cast<float>(frames) * director.frameInterval())) / 2;
    lastMoveFrame_ = director.frameCount();
}

void ScrollView::onTouchEnded(const Touch&) {
    // A touch that stayed a tap ends here and leaves a spring back or an animation running.
    if (!std::exchange(dragging_, false)) return;
    if (Director::shared().frameCount() - lastMoveFrame_ > kRestFrames) velocity_ = {};
    // Somebody who got the touch before us may have chosen the resting place already.
    if (!hasAction(kAnimationTag)) schedule(kCoastTimer, 0, [this](float seconds) { coast(seconds); });
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    // A cancelled drag flings nothing, but still goes through the normal end so that a container
    // pulled past its end springs back.
    velocity_ = {};
    onTouchEnded(touch);
}

// Moves one step by the velocity, splits the result into the nearest allowed offset and the
// overshoot, and shrinks the overshoot. The exponentials make the decay depend on elapsed time,
// not on the number of frames: 20 points of overshoot are about 10 after 0.05 seconds, in one step
// or in several.
void ScrollView::coast(float seconds) {
    const Vec2 flung = contentOffset() + velocity_ * seconds;
    const Vec2 resting = clamped(flung);
    const Vec2 overshoot = bounces_ ? (flung - resting) * std::exp(-kSpring * seconds) : Vec2{};
    velocity_ = velocity_ * std::exp(-(flung == resting ? kFriction : kBrakePastEnd) * seconds);
    // Both conditions are needed, since a slow container may still be beyond its end.
    // setContentOffset() puts it exactly on the resting place and removes this timer.
    if (velocity_.length() < kStillSpeed && overshoot.length() < kStillDistance)
        return setContentOffset(resting);
    moveContainer(resting + overshoot);
}

void ScrollView::drawTree(Renderer& renderer) {
    renderer.clipToRect({{}, contentSize()}, [this, &renderer] { Node::drawTree(renderer); });
}

}  // namespace engine
