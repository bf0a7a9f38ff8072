#pragma once

#include <deque>

#include "foundation/Prelude.h"

namespace lagoon {

/// The strip beside the lottery's board that shows the last two prizes won.
class ReceivedStrip : public Node {
public:
    explicit ReceivedStrip(const Array& history);

    /// Where the next prize is to fly.
    Vec2 nextSpot() const;
    /// Takes over the icon of a prize on its way there, and pushes the oldest out.
    void addRewardedHistory(Ref<Node> icon);

private:
    std::deque<Ref<Node>> icons_;
};

}  // namespace lagoon
