#pragma once

#include "net/broadcast/Broadcast.h"

namespace lagoon {

/// One line of the broadcast board: a background, and a window through which a message scrolls.
class BroadcastLine : public Node {
public:
    static constexpr int kHidden = -1;
    static constexpr int kPlain = 0;
    static constexpr int kFestive = 1;

    /// The top line is shorter than the others and has two backgrounds to choose from.
    explicit BroadcastLine(bool isTop);

    /// Replaces whatever is scrolling.
    void scroll(const Broadcast& broadcast, std::function<void()> began, std::function<void()> ended);
    void changeBroadcastBackgroundDisplay(int bgType);

    /// The runs of a markup text, side by side.
    static Ref<Sprite> generateBroadcastSprite(std::string_view markup);

private:
    void enableTopBroadcastBackgroundAnimation(bool on);

    Ref<Node> ground_;
    // Only the top line has these two.
    Ref<Node> plainFrame_;
    Ref<Node> festiveFrame_;
    Ref<Node> strip_;
};

}  // namespace lagoon
