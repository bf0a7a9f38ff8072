#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    /// After every change of the offset, whatever caused it.
    virtual void scrollViewDidScroll(ScrollView& view) = 0;

protected:
    ~ScrollViewDelegate() = default;
};

/// A window, of the node's content size, onto a larger container that the finger drags and flings. What is
/// to scroll goes into `container()`, whose content size sets the range.
///
/// The offset is the container's lower-left corner, so it runs from `minOffset()` up to zero, and a vertical
/// view at offset 0 shows the bottom. It claims touches inside its window only, at -128, and does not
/// swallow.
class ScrollView : public Layer {
public:
    enum class Direction { Horizontal, Vertical, Both };

    /// Without a container it makes a plain one of its own size.
    ScrollView(Size viewSize, Direction direction, Ref<Node> container = nullptr);

    const Ref<Node>& container() const { return container_; }
    void setContainer(Ref<Node> container);
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    /// Whether a drag may pull the container past its ends, to spring back; it may at first.
    void setBounces(bool bounces) { bounces_ = bounces; }

    Vec2 contentOffset() const { return container_->position(); }
    /// Not clamped. Ends a fling or an animation.
    void setContentOffset(Vec2 offset);
    void animateContentOffset(Vec2 offset, float seconds = 0.15f);
    /// The view's size less the container's. A container smaller than the view rests at its top left.
    Vec2 minOffset() const;
    void scrollToTop();
    bool isDragging() const { return dragging_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void drawTree(Renderer& renderer) override;

private:
    Vec2 alongDirection(Vec2 movement) const;
    Vec2 clamped(Vec2 offset) const;
    void moveContainer(Vec2 offset);
    void stopMoving();
    void coast(float seconds);

    Ref<Node> container_;
    ScrollViewDelegate* delegate_ = nullptr;
    Direction direction_;
    Vec2 velocity_;  // points a second
    std::uint64_t lastMoveFrame_ = 0;
    bool dragging_ = false;
    bool bounces_ = true;
};

}  // namespace engine
