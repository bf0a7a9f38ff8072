#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

class KvAnimateLabel;

/// The balance on the bottom bar: rolling digits over a row of dim zeros, centred on the node's position.
class CoinBoard : public Node {
public:
    explicit CoinBoard(long coins);

    /// The board has seven digits; a longer number loses its last ones.
    static int shownValue(long coins);
    void setCoins(long coins);

    /// Gives the board the frame that can blink when the coins run low.
    void addWarning(MenuItem::Handler onTap);
    void setWarning(bool on);

private:
    Ref<KvAnimateLabel> addDigits(std::string_view format, int value);

    Ref<KvAnimateLabel> zeros_;
    Ref<KvAnimateLabel> digits_;
    Ref<MenuItem> warning_;
};

}  // namespace lagoon
