#pragma once

#include "features/lottery/LotteryOffers.h"
#include "foundation/Prelude.h"

namespace lagoon {

class Lottery;

/// A start button of the lottery, with what a start costs written on it.
class LotteryStartButton : public MenuItem {
public:
    LotteryStartButton(StartButton which, Handler handler);

    void showOffer(const Lottery& lottery);

private:
    std::string drawText(const Lottery& lottery) const;

    StartButton which_;
    Ref<Node> costLine_;
};

}  // namespace lagoon
