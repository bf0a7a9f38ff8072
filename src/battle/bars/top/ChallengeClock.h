#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The minutes and seconds that a challenge or a duel has left, anchored at its centre. The last seconds
/// blink in red.
class ChallengeClock : public Node {
public:
    explicit ChallengeClock(int seconds);

    int secondsLeft() const { return secondsLeft_; }
    /// Counts one second down. True for the tick that ends the time.
    bool tick();

private:
    Ref<TextNode> addDigits(std::string_view strip);
    void showTime();

    int secondsLeft_;
    Ref<TextNode> calm_;
    Ref<TextNode> urgent_;
};

}  // namespace lagoon
