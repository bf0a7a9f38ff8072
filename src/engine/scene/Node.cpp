/*
 * Keeps the tree of nodes and carries placing, stage life, actions, touches and drawing through
 * it. Children stay sorted by depth, which both insertion and drawing rely on. Adding a child to a
 * node on stage enters its subtree, parents before children; removal exits it, children first, and
 * leaves the node held until the frame ends. Touch registration follows two flags, being on stage
 * and having touches enabled, so changes made off stage reach the dispatcher on entering. Each
 * geometry change outdates the cached world transforms of all nodes at once.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/actions/ActionRunner.h"
#include "engine/core/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

int livingNodes = 0;

}  // namespace

Node::Node() { ++livingNodes; }

Node::~Node() {
    --livingNodes;
    stopAllActions();
    if (onStage_ && touchEnabled_) TouchDispatcher::shared().remove(*this);
    // A child that somebody else holds lives on, and must not point at a dead parent.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
    geometryChanged();
    // Taken out first, so that a child's destructor finds no half-emptied list.
    std::exchange(children_, {}).clear();
}

int Node::livingCount() { return livingNodes; }

void Node::shrinkToFit(float maxWidth, float maxHeight) {
    float factor = 1;
    if (const float shown = size_.width * std::abs(scale_.x); shown > maxWidth) factor = maxWidth / shown;
    // The height is tested after the width's shrinking, but the new factor is taken from the
    // unshrunk height, so it replaces the first. A 200 by 100 node at scale 1, fitted to 100 by
    // 20, gets 0.5 and then 0.2.
    if (const float shown = size_.height * std::abs(scale_.y); shown * factor > maxHeight)
        factor = maxHeight / shown;
    setScale(scale_.x * factor, scale_.y * factor);
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    // With y up, the minus sign makes positive degrees turn clockwise: 90 takes the x axis to (0,
    // -1).
    heading_ = {std::cos(toRadians(degrees)), -std::sin(toRadians(degrees))};
    geometryChanged();
}

Transform Node::toParent() const {
    const Vec2 pivot = size_.at(anchor_.x, anchor_.y);
    Transform transform{heading_ * scale_.x, Vec2{-heading_.y, heading_.x} * scale_.y, {}};
    // The offset puts the pivot where it belongs after turning and scaling. For size 100 by 50, a
    // centred anchor, position (10, 20) and scale 2, the pivot (50, 25) maps to (100, 50), so the
    // offset is (-90, -30), or (-40, -5) when placed by corner.
    transform.offset = (placedByCorner_ ? position_ + pivot : position_) - transform.applyToDirection(pivot);
    return transform;
}

Transform Node::toWorld() const {
    if (world_.asOf != geometryChanges_) {
        // The recursion fills the ancestors' caches too, so a sibling asked next needs only its
        // own step.
        world_.toWorld = parent_ ? parent_->toWorld() * toParent() : toParent();
        world_.asOf = geometryChanges_;
    }
    return world_.toWorld;
}

Rect Node::boundingBox() const { return toParent().apply(Rect({}, size_)); }

Rect Node::worldBoundingBox() const { return toWorld().apply(Rect({}, size_)); }

bool Node::containsWorldPoint(Vec2 point) const { return Rect({}, size_).contains(fromWorld(point)); }

bool Node::isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

// Clamped before narrowing, as 300 would otherwise wrap to 44.
void Node::setOpacity(int opacity) { opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque)); }

void Node::adopt(const Ref<Node>& child, const Vec2* position, int depth, int tag) {
    if (!check(child != nullptr && child.get() != this, "a child must be another node")) return;
    // Leaving the old parent comes first, since it runs exit hooks and clears parent_. Depth is
    // set before the insertion that sorts by it. During a change of scene the child stays marked
    // as awaiting the transition's end.
    child->removeFromParent(Cleanup::No);
    if (position) child->position_ = *position;
    if (tag != kNoTag) child->tag_ = tag;
    child->depth_ = depth;
    child->parent_ = this;
    geometryChanged();
    insertByDepth(child);
    if (!onStage_) return;
    child->enter();
    if (!Director::shared().isChangingScene()) child->finishTransition();
}

void Node::insertByDepth(Ref<Node> child) {
    // Upper bound puts the child after its equals: a 0 added to depths -1, 0, 0, 2 lands before
    // the 2. sendBehindEquals uses the lower bound and lands before the first 0.
    const auto place = std::ranges::upper_bound(children_, child->depth_, {}, &Node::depth_);
    children_.insert(place, std::move(child));
}

void Node::sendBehindEquals(const Node& child) {
    Ref<Node> taken = takeChild(child);
    children_.insert(std::ranges::lower_bound(children_, child.depth_, {}, &Node::depth_), std::move(taken));
}

Ref<Node> Node::takeChild(const Node& child) {
    // The child must be in the list; the result is not checked.
    const auto place = std::ranges::find(children_, &child, &Ref<Node>::get);
    Ref<Node> taken = std::move(*place);
    children_.erase(place);
    return taken;
}

Ref<Node> Node::findChild(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() || tag == kNoTag ? nullptr : *found;
}

void Node::setDepth(int depth) {
    depth_ = depth;
    // The list is out of order until the node is taken out, which is harmless because takeChild
    // searches by address, not by depth.
    if (parent_) parent_->insertByDepth(parent_->takeChild(*this));
}

void Node::removeFromParent(Cleanup cleanup) {
    Node* const parent = parent_;
    if (!parent) return;
    // The node keeps its parent and its place in the list while the exit hooks run, so they can
    // still use both.
    exit();
    if (cleanup == Cleanup::Yes) cleanUp();
    if (parent_ != parent) return;  // An onExit has seen to it already.
    parent_ = nullptr;
    geometryChanged();
    Director::shared().holdUntilFrameEnds(parent->takeChild(*this));
}

void Node::removeChildByTag(int tag, Cleanup cleanup) {
    if (const Ref<Node> child = findChild(tag)) child->removeFromParent(cleanup);
}

void Node::removeAllChildren(Cleanup cleanup) {
    forEachChild([cleanup](Node& child) { child.removeFromParent(cleanup); });
}

// Hooks may add and remove children, so this walks a copy and skips those that have gone.
void Node::forEachChild(const std::function<void(Node&)>& visitChild) {
    for (const Ref<Node>& child : std::vector(children_)) {
        if (child->parent_ == this) visitChild(*child);
    }
}

void Node::enter() {
    // The flag is raised before the hook, so a child added in onEnter enters at once and the walk
    // below then passes it over. If a hook takes this node off stage, the remaining children do
    // not enter.
    if (std::exchange(onStage_, true)) return;
    awaitsTransitionEnd_ = true;
    if (touchEnabled_) TouchDispatcher::shared().add(*this);
    onEnter();
    forEachChild([this](Node& child) {
        if (onStage_) child.enter();
    });
}

void Node::finishTransition() {
    // Clearing the flag gives one call per entry, however often this is run.
    if (onStage_ && std::exchange(awaitsTransitionEnd_, false)) onTransitionFinished();
    forEachChild(&Node::finishTransition);
}

void Node::exit() {
    if (!std::exchange(onStage_, false)) return;
    if (touchEnabled_) {
        TouchDispatcher::shared().remove(*this);
        TouchDispatcher::shared().withdrawClaims(*this);
    }
    forEachChild(&Node::exit);
    onExit();
}

void Node::run(Action action, int tag, float speed) {
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{this, std::move(action), tag, speed}));
    ActionRunner::shared().add(actions_.back());
}

void Node::stopAction(int tag) {
    std::erase_if(actions_, [tag](const Ref<RunningAction>& running) {
        // The runner was given this record too, so its node is cleared before the share here is
        // dropped. Passing kNoTag stops every untagged action.
        if (running->tag == tag) running->node = nullptr;
        return running->node == nullptr;
    });
}

void Node::stopAllActions() {
    for (const Ref<RunningAction>& running : actions_) running->node = nullptr;
    actions_.clear();
    actionsPaused_ = false;
}

bool Node::hasAction(int tag) const { return std::ranges::count(actions_, tag, &RunningAction::tag) > 0; }

int Node::actionCount() const { return static_cast<int>(actions_.size()); }

void Node::setActionSpeed(int tag, float speed) {
    for (const Ref<RunningAction>& running : actions_) {
        if (running->tag == tag) running->speed = speed;
    }
}

float Node::actionSpeed(int tag) const {
    const auto found = std::ranges::find(actions_, tag, &RunningAction::tag);
    return found == actions_.end() ? 0 : (*found)->speed;
}

void Node::pause() {
    pauseActions();
    pauseTimers();
}

void Node::resume() {
    resumeActions();
    resumeTimers();
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    for (const Ref<Node>& child : children_) child->cleanUp();
}

void Node::enableTouches(int priority, Swallow swallow) {
    // Swallowing and priority are set first, so that a node is registered with its final values.
    swallow_ = swallow;
    setTouchPriority(priority);
    setTouchEnabled(true);
}

void Node::setTouchEnabled(bool enabled) {
    if (std::exchange(touchEnabled_, enabled) == enabled || !onStage_) return;
    if (enabled) return TouchDispatcher::shared().add(*this);
    TouchDispatcher::shared().remove(*this);
    TouchDispatcher::shared().withdrawClaims(*this);
}

void Node::setTouchPriority(int priority) {
    if (std::exchange(touchPriority_, priority) == priority || !onStage_ || !touchEnabled_) return;
    TouchDispatcher::shared().remove(*this);
    TouchDispatcher::shared().add(*this);
}

void Node::visit(Renderer& renderer) {
    if (!visible_) return;
    const Transform outer = renderer.transform;
    renderer.transform = outer * toParent();
    drawTree(renderer);
    renderer.transform = outer;
}

void Node::drawTree(Renderer& renderer) {
    if (children_.empty()) return draw(renderer);

    const Tint inherited = renderer.tint;
    // A node that does not tint its children passes on a fresh tint, which also cuts off what it
    // inherited. The node itself is drawn with the inherited tint alone, leaving its own colour to
    // draw.
    const Tint passedOn = tintsChildren_ ? inherited * Tint::of(color_, opacity_) : Tint{};
    std::size_t next = 0;
    renderer.tint = passedOn;
    while (next < children_.size() && children_[next]->depth_ < 0) children_[next++]->visit(renderer);
    renderer.tint = inherited;
    draw(renderer);
    renderer.tint = passedOn;
    while (next < children_.size()) children_[next++]->visit(renderer);
    renderer.tint = inherited;
}

}  // namespace engine
