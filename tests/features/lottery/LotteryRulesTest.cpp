/*
 * Checks the lottery's rules without its panel, from the bottom up: the weighted pick, the dealing
 * and drawing of a nine-square board, the pricing of a start, and a whole lottery on stored player
 * data. Where chance must repeat, it is pinned by a source that returns a fixed ticket or by a
 * seed. Whole starts go through play(), which keeps the order of a real one: start the draw,
 * finish and charge it, refill the square, settle. Several tests then reload from disk to see what
 * was really stored.
 */
#include <numeric>
#include <set>

#include "features/FeatureTest.h"
#include "features/lottery/Lottery.h"
#include "features/lottery/LotteryTables.h"
#include "features/lottery/LuckyDrawBoxLayer.h"
#include "features/lottery/WeightedPick.h"

namespace lagoon {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

// Sorts a copy of the squares, so the board stays as it is; the stable sort keeps squares that
// compare equal in their board order.
std::vector<int> weightsByWorth(const LotteryBoard& board) {
    auto squares = board.squares();
    std::ranges::stable_sort(squares, sortRewardItemInfo);
    std::vector<int> weights;
    for (const RewardItemInfo& square : squares) weights.push_back(square.weight);
    return weights;
}

TEST(WeightedPick, GivesEachPositionOfTheRangeAsManyTicketsAsItsWeight) {
    constexpr std::array kWeights{9, 3, 0, 1, 2, 9};
    std::vector<int> picks;
    // Positions 1 to 4 weigh 3, 0, 1 and 2, which makes 6 tickets: 0 to 2 pick position 1, 3 picks
    // position 3, 4 and 5 pick position 4. The 9s just outside the range would change the picks if
    // a bound were off by one.
    for (int ticket = 0; ticket < 6; ++ticket) {
        Random::setSource([ticket] { return ticket; });
        picks.push_back(caculateRandomValue(kWeights, 1, 4));
    }
    Random::setSource({});
    EXPECT_THAT(picks, ElementsAre(1, 1, 1, 3, 4, 4));
    // The range holds nothing but a zero weight; with no ticket to hand out the answer is 0, not
    // position 2.
    EXPECT_EQ(caculateRandomValue(kWeights, 2, 2), 0);
}

TEST(LotteryBoard, SeededDrawsFollowTheStatedWeights) {
    const std::map<LuckBoxType, SquareWeights> stated{
        {LuckBoxType::Gold, {2100, 2000, 1000, 1000, 200, 200, 50, 10, 1}},
        {LuckBoxType::General, {600, 700, 450, 450, 10, 5, 100, 50, 300}}};
    constexpr int kDraws = 200000;
    Random::seed(7);
    for (const auto& [kind, weights] : stated) {
        const LotteryBoard board(kind, generateRewardItem(kind));
        SquareWeights hits{};
        for (int draw = 0; draw < kDraws; ++draw) ++hits[board.pickPosition(1)];

        const double total = std::accumulate(weights.begin(), weights.end(), 0);
        for (int position = 0; position < kSquareCount; ++position) {
            const double expected = kDraws * weights[position] / total;
            // The margin is about four standard deviations of a count. Gold's last position has
            // weight 1 of 6561, so 200000 draws give about 30.5 expected hits and a margin of
            // about 22.
            EXPECT_NEAR(hits[position], expected, 4 * std::sqrt(expected)) << position;
        }
    }
}

TEST(LotteryBoard, SeededDealsFollowTheWeightsOfTheGeneralTable) {
    struct Square {
        int position;
        std::map<int, int> weightByCount;
    };
    const Square squares[] = {
        {0,
         {{50, 800}, {100, 700}, {200, 600}, {300, 600}, {500, 300}, {700, 150}, {1000, 120}, {2000, 100}}},
        {1, {{50, 1000}, {100, 800}, {200, 500}, {500, 300}, {1000, 100}, {2000, 20}}},
    };
    constexpr int kDeals = 50000;
    Random::seed(11);
    std::map<int, std::map<int, int>> dealt;
    for (int deal = 0; deal < kDeals; ++deal) {
        const NinePrizes prizes = generateRewardItem(LuckBoxType::General);
        for (const Square& square : squares) ++dealt[square.position][prizes[square.position].count];
    }
    for (const Square& square : squares) {
        double total = 0;
        for (const auto& [count, weight] : square.weightByCount) total += weight;
        for (const auto& [count, weight] : square.weightByCount) {
            const double expected = kDeals * weight / total;
            EXPECT_NEAR(dealt[square.position][count], expected, 4 * std::sqrt(expected))
                << square.position << " " << count;
        }
        // The loop above looks only at the stated counts, so this size check is what catches a
        // dealt count that is not in the table.
        EXPECT_EQ(dealt[square.position].size(), square.weightByCount.size()) << square.position;
    }
}

TEST(LotteryBoard, DealsEachKindOfBoxItsOwnPrizesOnNineDifferentSquares) {
    Random::seed(3);
    for (int deal = 0; deal < 200; ++deal) {
        const LotteryBoard general(LuckBoxType::General, generateRewardItem(LuckBoxType::General));
        std::vector<int> codes;
        for (const RewardItemInfo& square : general.squares()) {
            codes.push_back(square.code);
            // Looking a square up must lead back to its own index; two prizes sharing a square
            // would make one of these lookups fail.
            ASSERT_EQ(general.positionOn(square.square), square.index);
        }
        const auto badge = AllOf(Ge(601), Le(616));
        ASSERT_THAT(codes,
                    ElementsAre(1001, 1004, badge, badge, 1002, 1002, 1005, 1005, AllOf(Ge(105), Le(301))));
        ASSERT_LE(general.squares()[4].value, general.squares()[5].value);

        const LotteryBoard gold(LuckBoxType::Gold, generateRewardItem(LuckBoxType::Gold));
        ASSERT_EQ(gold.squares()[gold.pickPosition(0)].count, 1000) << "a money box opens with its cheapest";
        ASSERT_THAT(gold.squares()[7].count, AllOf(Ge(12000), Le(24000)));
        ASSERT_EQ(gold.squares()[8].count, 45000);
    }
}

TEST(LotteryTables, TheLastFollowPrizeRepeats) {
    EXPECT_EQ(followPrize(LuckBoxType::Levelup, 30), (RewardItem{1005, 300, 3000}));
    EXPECT_EQ(followPrize(LuckBoxType::Gold, 30).count, 450000);
}

class LotteryTest : public FeatureTest {
protected:
    void SetUp() override {
        newPlayer();
        code_ = record().addGoldenBox({}, 13);
    }
    static DataClassLuckyDraw& record() { return data().luckyDraw; }

    // A whole start, as the panel plays it. Answers the prize.
    static RewardItem play(Lottery& lottery, const LotteryOffer& offer = {}) {
        // Copied first, because the refill puts another prize on the drawn square.
        const LotteryBoard before = lottery.board();
        // Read before startDraw, which advances the round; the refill is asked for by the old
        // number.
        const int followIndex = lottery.drawRound();
        const int square = lottery.startDraw(1).front();
        lottery.finishStart(offer);
        EXPECT_EQ(lottery.refill(followIndex), square);
        lottery.settle();
        return before.squares()[before.positionOn(square)];
    }

    int code_ = 0;
};

TEST_F(LotteryTest, PricesAStartByTheBoxTheDayAndTheVipRight) {
    using enum CostKind;
    using enum LuckBoxType;
    // One row is a standing with the offers expected for it, and rows sit on both sides of a
    // limit. For an undrawn General box without the VIP right, the fourth number makes the start
    // free at 9, 500 coins at 14 and 1000 at 15. The VIP right goes to the multiple offer while
    // the single start is free anyway, and to the single offer once it is not.
    struct Case {
        LotteryStanding standing;
        CostKind single;
        float cost;
        bool advert;
        CostKind multiple;
    };
    const Case cases[] = {
        {{General, 0, 0, 9, false}, Free, 0, false, Diamonds},
        {{General, 0, 0, 9, true}, Free, 0, false, VipFree},
        {{General, 0, 0, 10, true}, VipFree, 0, false, Diamonds},
        {{General, 0, 0, 14, false}, Coins, 500, false, Diamonds},
        {{General, 0, 0, 15, false}, Coins, 1000, false, Diamonds},
        {{General, 1, 1, 0, true}, VipFree, 0, false, Diamonds},
        {{General, 1, 1, 0, false}, Diamonds, 3, false, Diamonds},  // Costs the same as an advert product.
        {{General, 30, 40, 0, false}, Diamonds, 2500, false, Diamonds},
        {{Gold, 2, 2}, Money, 3, true, Money},
        {{Gold, 3, 3}, Money, 0.99f, false, Money},
        {{Gold, 20, 20}, Money, 5.99f, false, Money},
        {{Diamond, 0, 0}, Free, 0, false, Money},
        {{Diamond, 3, 3}, Money, 3, true, Money},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        const LotteryOffers offers = caculateCostAndType(c.standing);
        EXPECT_EQ(offers.single.kind, c.single);
        EXPECT_FLOAT_EQ(offers.single.cost, c.cost);
        EXPECT_EQ(offers.single.isAdvert(), c.advert);
        EXPECT_EQ(offers.multiple.kind, c.multiple);
    }
}

TEST_F(LotteryTest, AStartIsChargedOnceAndItsPrizeIsOnTheDiskBeforeItIsGranted) {
    Lottery lottery(code_, LuckBoxType::Gold);
    play(lottery, {CostKind::Diamonds, 3});
    // The test makes no save of its own, so the charge (10 - 3 = 7) and the held prize must have
    // been written by the start itself. The coins stay at 200 because the prize is still in the
    // holder.
    reloadFromDisk();

    EXPECT_EQ(data().getUserDiamonds(), 7);
    EXPECT_EQ(data().getUserCoins(), 200);
    EXPECT_EQ(record().getRewardsInHolder()[1001].text(), "1000");
}

TEST_F(LotteryTest, AReopenedBoxGoesOnWhereItWasLeft) {
    Lottery first(code_, LuckBoxType::General);
    play(first);
    play(first);
    data().saveGameData();
    reloadFromDisk();

    Lottery second(code_, LuckBoxType::General);
    const auto prizes = [](const Lottery& lottery) {
        // A multiset ignores which square a prize lies on but still counts duplicates.
        std::multiset<std::pair<int, int>> all;
        for (const RewardItem& item : lottery.board().squares()) all.emplace(item.code, item.count);
        return all;
    };
    EXPECT_EQ(prizes(second), prizes(first));
    EXPECT_EQ(second.history().size(), 2);
    EXPECT_EQ(second.offers().single.amount(), 5);
    // Once prizes have been refilled, the weights follow worth: along the sorted squares they fall
    // from 1000 to 5.
    EXPECT_THAT(weightsByWorth(second.board()), ElementsAre(1000, 800, 700, 600, 500, 300, 30, 10, 5));

    EXPECT_EQ(second.close()[LuckyBoxCloseInfo::kHistoryData].array().size(), 2);
    EXPECT_FALSE(record().getGoldenBoxInfo(code_));
    EXPECT_EQ(record().getTodayOpenBoxCount(), 1);
}

TEST_F(LotteryTest, APaidDrawIsAFreeStartOfAMoneyBoxKeptByTheBoxThatClaimedItAndSpentOnce) {
    record().addPaidDraw();
    EXPECT_FALSE(Lottery(code_, LuckBoxType::General).offers().single.prepaid);
    EXPECT_TRUE(record().claimPaidDraw(code_));
    EXPECT_FALSE(record().claimPaidDraw(code_));

    const int other = record().addGoldenBox({}, 13);
    Lottery gold(other, LuckBoxType::Gold);
    EXPECT_TRUE(gold.offers().single.isAdvert()) << "the draw is the claiming box's";
    // Closing the claiming box releases its draw. The gold lottery has already worked out its
    // offers, so it must update them to see the change.
    Lottery(code_, LuckBoxType::Gold).close();
    gold.updateOffers();
    const LotteryOffer prepaid = gold.offers().single;
    EXPECT_EQ(prepaid.kind, CostKind::Free);
    ASSERT_TRUE(prepaid.prepaid) << "a removed box gives it back";

    play(gold, prepaid);
    EXPECT_TRUE(gold.offers().single.isAdvert());
    play(gold, gold.offers().single);
    // The advert start had no paid draw to spend, and the count must stay at 0 rather than drop
    // below it.
    EXPECT_EQ(record().getPaidDraws(other), 0);
}

TEST_F(LotteryTest, TheVipStartIsFreeOnce) {
    data().setVipDataWithDic({{"vip_level", "5"}});
    Lottery lottery(code_, LuckBoxType::General);
    play(lottery, lottery.offers().multiple);
    EXPECT_EQ(lottery.offers().single.kind, CostKind::Diamonds);
    // A fresh lottery on the same box gives the same answer, so the used right is kept outside the
    // lottery object.
    EXPECT_EQ(Lottery(code_, LuckBoxType::General).offers().single.kind, CostKind::Diamonds);
}

TEST_F(LotteryTest, ARandomBadgeDropsAsTheOneThatWasShownWaiting) {
    constexpr int kRandomBadgeRound = 18;
    record().addGoldenBoxDrawCountAndRound(code_, kRandomBadgeRound, kRandomBadgeRound);
    // Repeated because a badge rolled anew at the refill could match the shown one by chance, with
    // only five codes from 612 to 616.
    for (int opening = 0; opening < 10; ++opening) {
        Lottery lottery(code_, LuckBoxType::General);
        const int shown = lottery.followPrizeAt(kRandomBadgeRound).code;
        EXPECT_THAT(shown, AllOf(Ge(612), Le(616)));
        lottery.startDraw(1);
        EXPECT_EQ(lottery.prizeOn(lottery.refill(kRandomBadgeRound)).code, shown);
    }
}

TEST_F(LotteryTest, EveryPrizeArrivesInItsOwnStore) {
    for (int code : {1, 12, 13, 306, 502}) {
        EXPECT_FALSE(LuckyDrawBoxLayer::giveReward(code, 6));
        EXPECT_EQ(data().prop.countForDeactivatedProp(code), 6) << code;
    }
    for (int code : {105, 107, 201, 202, 210, 211, 301}) {
        EXPECT_TRUE(LuckyDrawBoxLayer::giveReward(code, 1));
        EXPECT_EQ(data().prop.getATempCard(), code);
    }
    // A new player has 200 coins and 10 diamonds, so 203 and 13 each show one gift of 3, while the
    // two badge codes add one badge apiece.
    for (int code : {601, 616, 1001, 1002, 1004, 1005}) EXPECT_FALSE(LuckyDrawBoxLayer::giveReward(code, 3));
    EXPECT_EQ(data().getNewAddBadge(), 2) << "a badge prize is one badge whatever its count";
    EXPECT_EQ(data().getUserCoins(), 203);
    EXPECT_EQ(data().getUserDiamonds(), 13);
    EXPECT_EQ(data().getEXP(), 3);
}

}  // namespace
}  // namespace lagoon
