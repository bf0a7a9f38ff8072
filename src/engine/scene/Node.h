#pragma once

#include <any>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Owner.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Renderer;
struct RunningAction;

constexpr int kNoTag = -1;

/// Whether removing a node also stops the actions and timers of its whole subtree.
enum class Cleanup : bool { No, Yes };

/// A thing in the scene graph. Make one with `make<T>()`; it can build its children, start actions and
/// timers, and observe, in its constructor.
///
/// A parent owns its children. A removed node is held until the frame ends, so a handler may remove itself;
/// then it dies, unless somebody else holds it. A closure given to a node, or to one below it, must
/// therefore not own that node: capture `this` or a plain pointer.
class Node : public Owner, public std::enable_shared_from_this<Node> {
public:
    Node();
    ~Node() override;

    /// How many nodes exist, on stage or not: what a search for leaks watches.
    static int livingCount();

    /// A share in this node; not to be had in its constructor or destructor.
    template <class T = Node>
    Ref<T> self() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    // Geometry. A child is placed from its parent's lower-left corner and is not clipped by it.

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) {
        position_ = position;
        geometryChanged();
    }
    void setPositionX(float x) {
        position_.x = x;
        geometryChanged();
    }
    void setPositionY(float y) {
        position_.y = y;
        geometryChanged();
    }
    /// The point, in fractions of the size, that stands at the position and about which the node turns and
    /// scales. A plain node has (0, 0).
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) {
        anchor_ = anchor;
        geometryChanged();
    }
    /// Layers, menus and scroll views are placed by their lower-left corner whatever their anchor.
    void setPlacedByCorner(bool byCorner) {
        placedByCorner_ = byCorner;
        geometryChanged();
    }
    /// Without scale.
    Size contentSize() const { return size_; }
    void setContentSize(Size size) {
        size_ = size;
        geometryChanged();
    }
    float width() const { return size_.width; }
    float height() const { return size_.height; }
    /// The node's own point at these fractions of its size: where to put a child.
    Vec2 at(float x, float y) const { return size_.at(x, y); }
    Vec2 center() const { return size_.center(); }
    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) {
        scale_ = {x, y};
        geometryChanged();
    }
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }
    /// Scales the node down, evenly, if it is wider or higher than this.
    void shrinkToFit(float maxWidth, float maxHeight = INFINITY);
    float rotation() const { return rotation_; }
    void setRotation(float degrees);

    /// In the parent's space, with scale and rotation.
    Rect boundingBox() const;
    Rect worldBoundingBox() const;
    Transform toParent() const;
    Transform toWorld() const;
    Vec2 toWorld(Vec2 ownPoint) const { return toWorld().apply(ownPoint); }
    Vec2 fromWorld(Vec2 worldPoint) const { return toWorld().inverse().apply(worldPoint); }
    /// Where the node's position lies in the world.
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
    /// Whether the point lies on the node's own rectangle; never at scale 0.
    bool containsWorldPoint(Vec2 point) const;

    // Looks. Visibility passes to the children; opacity and colour do not.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether this node and all above it are visible.
    bool isShown() const;
    int opacity() const { return opacity_; }
    /// 0 to 255; other values are clamped.
    void setOpacity(int opacity);
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    // The tree. Negative depth is behind the parent; equal depth draws in the order of adding.

    /// Adds a child and answers it. A child that has a parent is moved, its actions running on. Its tag is
    /// kept when none is given.
    template <class T>
    Ref<T> addChild(Ref<T> child, int depth = 0, int tag = kNoTag) {
        adopt(child, nullptr, depth, tag);
        return child;
    }
    template <class T>
    Ref<T> addChild(Ref<T> child, Vec2 position, int depth = 0, int tag = kNoTag) {
        adopt(child, &position, depth, tag);
        return child;
    }
    /// Each of these does nothing when there is nothing to remove.
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);
    void removeChildByTag(int tag, Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);

    /// None once the node is removed or the parent has died.
    Node* parent() const { return parent_; }
    /// In drawing order. Walk a copy if the walk may add or remove any.
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// The first direct child with this tag; none when there is none or it is not a T.
    template <class T = Node>
    Ref<T> childByTag(int tag) const {
        return std::dynamic_pointer_cast<T>(findChild(tag));
    }
    /// 0 is a real tag, and tags may repeat.
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int depth() const { return depth_; }
    /// The node goes in front of its new equals.
    void setDepth(int depth);
    /// Whether the node is in a scene that the director runs.
    bool isOnStage() const { return onStage_; }

    /// Anything that is to live as long as the node.
    std::any userObject;
    /// A link to another node; not owned.
    Node* userData = nullptr;

    // Actions. Those started off stage wait until the node enters.

    /// `speed` scales the action's time, and can be changed later through its tag; 0 freezes.
    void run(Action action, int tag = kNoTag, float speed = 1);
    void stopAction(int tag);
    /// Also lifts a pause from the node's actions: a frozen node can be given something new to do.
    void stopAllActions();
    bool hasAction(int tag) const;
    int actionCount() const;
    /// Changes every action with this tag.
    void setActionSpeed(int tag, float speed);
    /// 0 when there is no such action.
    float actionSpeed(int tag) const;

    /// A pause is a flag, not a count, and does not touch the children.
    void pauseActions() { actionsPaused_ = true; }
    void resumeActions() { actionsPaused_ = false; }
    bool actionsPaused() const { return actionsPaused_; }
    /// Actions and timers together.
    void pause();
    void resume();
    /// Stops the actions and timers of this node and all below it.
    void cleanUp();

    // Touches; TouchDispatcher tells in which order nodes are asked. Being invisible does not stop a node
    // from being asked.

    void enableTouches(int priority, Swallow swallow);
    /// Switches touches off, and on again with the priority and swallowing that were last set.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    int touchPriority() const { return touchPriority_; }
    /// Before or after entering the stage.
    void setTouchPriority(int priority);
    bool swallowsTouches() const { return swallow_ == Swallow::Yes; }
    void setSwallow(Swallow swallow) { swallow_ = swallow; }

    /// Answers whether the node claims the touch; only then does it hear of the rest. A node that leaves
    /// the stage or switches touches off loses its claims without a word.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

    /// Draws the node and all below it, in the renderer's present space.
    void visit(Renderer& renderer);

protected:
    // Hooks, all empty here: an override need not call the base class's, unless that says so.

    /// The node has come on stage; its children follow.
    virtual void onEnter() {}
    /// After `onEnter`, as soon as no change of scene is under way.
    virtual void onTransitionFinished() {}
    /// The node has left the stage; its children went first.
    virtual void onExit() {}
    /// Draws the node itself, in its own space, once a frame. It must not change the tree.
    virtual void draw(Renderer& /*renderer*/) {}

    /// Draws the children behind the node, the node, and the children in front.
    virtual void drawTree(Renderer& renderer);
    /// Puts a child behind the others of its depth.
    void sendBehindEquals(const Node& child);
    /// Whether the node's opacity and colour multiply those of its direct children.
    void setTintsChildren(bool tints) { tintsChildren_ = tints; }

private:
    friend class ActionRunner;
    friend class Director;

    void adopt(const Ref<Node>& child, const Vec2* position, int depth, int tag);
    void insertByDepth(Ref<Node> child);
    Ref<Node> takeChild(const Node& child);
    Ref<Node> findChild(int tag) const;
    void forEachChild(const std::function<void(Node&)>& visitChild);
    void enter();
    void finishTransition();
    void exit();

    /// Counts the changes to any node's place, size, anchor, scale, turn or parent. A node's world transform
    /// is kept while the count stands where it stood when it was worked out: the hit tests of one frame ask
    /// for it many times over, and between two changes it is the same.
    static void geometryChanged() { ++geometryChanges_; }
    static inline std::uint64_t geometryChanges_ = 1;
    struct WorldCache {
        Transform toWorld;
        std::uint64_t asOf = 0;

        WorldCache() = default;
        // A copy is worked out anew, as it may stand elsewhere.
        WorldCache(const WorldCache& /*other*/) {}
        WorldCache& operator=(const WorldCache& /*other*/) {
            asOf = 0;
            return *this;
        }
    };
    mutable WorldCache world_;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<Ref<RunningAction>> actions_;

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Vec2 heading_{1, 0};  // where the rotation takes the x axis
    Size size_;
    float rotation_ = 0;
    int depth_ = 0;
    int tag_ = kNoTag;
    int touchPriority_ = 0;
    Color color_;
    std::uint8_t opacity_ = kOpaque;
    Swallow swallow_ = Swallow::No;
    bool visible_ = true;
    bool placedByCorner_ = false;
    bool tintsChildren_ = false;
    bool onStage_ = false;
    bool awaitsTransitionEnd_ = false;
    bool actionsPaused_ = false;
    bool touchEnabled_ = false;
};

}  // namespace engine
