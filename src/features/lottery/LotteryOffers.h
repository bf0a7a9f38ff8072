#pragma once

#include "features/lottery/LuckBoxType.h"

namespace lagoon {

/// The lottery's two start buttons. The numbers are their tags.
enum class StartButton { Single = 1, Multiple = 2 };

enum class CostKind { Free = 1, VipFree = 2, Coins = 3, Diamonds = 4, Money = 5 };

/// What pressing one start button costs.
struct LotteryOffer {
    CostKind kind = CostKind::Free;
    float cost = 0;
    int product = -1;      // What a money start buys.
    bool prepaid = false;  // A free start that plays a draw paid for before.

    /// The first few money starts are paid for by watching an advert.
    bool isAdvert() const;
    /// The cost in whole coins or diamonds.
    int amount() const { return static_cast<int>(cost); }
};

struct LotteryOffers {
    LotteryOffer single;
    LotteryOffer multiple;

    const LotteryOffer& of(StartButton button) const {
        return button == StartButton::Single ? single : multiple;
    }
};

/// All that the price of a start depends on.
struct LotteryStanding {
    LuckBoxType kind = LuckBoxType::General;
    int drawCount = 0;  // Starts completed in this box.
    int drawRound = 0;  // Prizes drawn from it.
    int boxesOpenedToday = 0;
    bool vipRight = false;  // The box still has its free start for VIPs.
    int paidDraws = 0;      // Bought and not yet played: they go before any payment.
};

LotteryOffers caculateCostAndType(const LotteryStanding& standing);

/// The price of a start after `drawRound` prizes: money for a money box, diamonds otherwise.
float costDiamond(StartButton button, int drawRound, LuckBoxType kind);

/// How many prizes a start draws.
int needLotteryTimes(StartButton button, int drawRound, LuckBoxType kind);

}  // namespace lagoon
