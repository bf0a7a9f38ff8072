#pragma once

#include <optional>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "foundation/Prelude.h"
#include "foundation/widgets/KvEaseController.h"

namespace lagoon {

/// A slot machine's reel: a window of one cell, centred on its position, onto a strip that rolls to a chosen
/// picture.
class KvSlot : public Sprite {
public:
    /// The way in which the pictures follow one another.
    enum class Direction : int { Up = 1, Left = 2, Down = 3, Right = 4 };

    KvSlot(std::vector<Ref<Node>> pictures, Direction layout);
    /// The last picture repeats the first, so that the strip wraps without a seam. None for fewer than two.
    static Ref<KvSlot> create(std::vector<Ref<Node>> pictures, Direction layout);

    /// Rolls through `rounds` whole turns to a picture. The layout decides the way; `roll` must fit its axis.
    void start(int index, Direction roll, int rounds, float duration, float delaySeconds);

    /// One cell.
    Size getContentSize() const { return window_->contentSize(); }
    /// Shows or hides what the pictures carry.
    void setIconVisible(bool visible);

private:
    int itemCount() const { return static_cast<int>(pictures_.size()) - 1; }
    /// Where a picture lies, in cells from the strip's lower-left end.
    int cellOf(int index) const;
    void scroll(float seconds);

    std::vector<Ref<Node>> pictures_;
    Ref<ScrollView> window_;
    Direction layout_;
    Vec2 step_;  // one cell along the axis
    int targetCell_ = 0;
    std::optional<KvEaseController> easing_;
};

}  // namespace lagoon
