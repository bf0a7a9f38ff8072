#pragma once

#include <deque>
#include <map>
#include <vector>

#include "features/lottery/LotteryBoard.h"
#include "features/lottery/LotteryOffers.h"
#include "features/lottery/LuckBoxType.h"
#include "features/lottery/RewardItem.h"

namespace lagoon {

/// The lottery of one lucky box, without its pictures: it reads the box from the lucky-draw record, draws,
/// charges, and writes the outcome back.
///
/// One start is `startDraw`, `finishStart`, a `refill` for each square that was won, and `settle`. Prizes are
/// not granted here: they wait in the record's holder until the box has been closed.
class Lottery {
public:
    /// Opens the box, and deals its squares unless it has some from before.
    Lottery(int boxCode, LuckBoxType kind);

    LuckBoxType kind() const { return standing_.kind; }
    bool isLevelupBox() const { return boxCode_ == kLevelupBoxCode; }
    int drawCount() const { return standing_.drawCount; }
    int drawRound() const { return standing_.drawRound; }
    const LotteryBoard& board() const { return board_; }
    const LotteryOffers& offers() const { return offers_; }
    /// Every prize received from the box, oldest first.
    const Array& history() const { return history_; }

    RewardItem prizeOn(int square) const;
    /// A waiting prize as the player sees it, with any random badge decided.
    RewardItem followPrizeAt(int followIndex);

    /// Draws `count` prizes and answers their squares, which are left empty.
    std::vector<int> startDraw(int count);
    /// Takes the cost, and stores what was won. A money or prepaid start spends a paid draw in the same save.
    void finishStart(const LotteryOffer& paid);

    bool awaitsRefill() const { return !awaitingRefill_.empty(); }
    /// Puts a follow prize on the square that has been empty longest, and answers that square.
    int refill(int followIndex);
    /// Works out the odds and the offers for the next start.
    void settle();
    /// Works out the offers again, as after a draw has been paid for.
    void updateOffers();
    /// Takes a draw that has just been paid for out of the pool, for this box. False if none waits there.
    bool claimPaidDraw() const;

    /// Removes the box for good, and answers the close info.
    Dictionary close();

private:
    Lottery(int boxCode, LuckBoxType kind, const Dictionary& box);

    int caculateRandomBadgeType(int code, int followIndex);
    void updateCurrentRewardItemInfo() const;
    void updateVIPRight();
    void saveRewardItemInfo();
    void saveBoxInfo(bool vipRightSpent);
    void markBoxOpenning(bool opening) const;
    void addBoxOpenCount();
    void removeBox() const;

    int boxCode_;
    LotteryStanding standing_;
    LotteryBoard board_;
    LotteryOffers offers_;
    Array history_;
    bool vipUsed_;
    bool openCounted_;
    std::vector<RewardItem> won_;
    std::deque<int> awaitingRefill_;
    std::map<int, int> randomBadges_;  // By follow index.
};

}  // namespace lagoon
