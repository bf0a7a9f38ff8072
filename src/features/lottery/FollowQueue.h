#pragma once

#include <deque>
#include <functional>

#include "foundation/Prelude.h"

namespace lagoon {

class Lottery;

/// The next three prizes of a lottery, waiting above its board. The first drops when a square is empty.
class FollowQueue : public Node {
public:
    /// The lottery must outlive it.
    explicit FollowQueue(Lottery& lottery);

    /// Drops the first prize out of sight, and then tells `landed` its follow index.
    void playDropFollowRewardItemAction(std::function<void(int)> landed);
    /// Moves the rest up and brings in a new last prize.
    void updateFollowRewardItemDisplay(std::function<void()> done);

private:
    Ref<Node> updateFollowRewardItemData();

    Lottery& lottery_;
    int nextIndex_;
    std::deque<Ref<Node>> icons_;  // Each is tagged with its follow index.
    Ref<Sprite> chain_;
};

}  // namespace lagoon
