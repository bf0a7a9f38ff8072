/*
 * Works out what each of the two start buttons costs from the standing of a box.
 * caculateCostAndType sends money boxes to moneyBoxOffers and the rest to generalOffers; both try
 * the free starts first and fall through to a payment, so the order of the tests sets the
 * priority. Prices come from costDiamond, by product for a money box and from the diamond tables
 * otherwise. Nothing is remembered here, so the offers have to be worked out again whenever the
 * standing changes.
 */
#include "features/lottery/LotteryOffers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "economy/products/PurchaseManager.h"

namespace lagoon {
namespace {

constexpr int kFirstDrawProduct = 12;
constexpr int kLastAdvertProduct = 14;
constexpr int kLastDrawProduct = 20;
constexpr int kMultipleDrawProduct = 0;

constexpr int kFreeBoxesPerDay = 10;
constexpr int kCoinBase = 500;
constexpr int kBoxesPerCoinStep = 5;

// By draw round; the last entry repeats.
constexpr std::array kSingleDiamonds{0,   3,   5,   8,   12,  15,  20,  25,   30,   50,   80,   120,
                                     180, 250, 300, 400, 500, 650, 800, 1000, 1200, 1500, 2000, 2500};
constexpr std::array kMultipleDiamonds{3,   5,   13,  20,  27,   35,   45,   55,   80,   130,  200,  300,
                                       430, 550, 700, 900, 1150, 1450, 1800, 2200, 2700, 3500, 4500, 4950};
constexpr std::array kMoneyBoxMultipleDraws{5, 4, 3, 3};
constexpr int kGeneralMultipleDraws = 2;

template <std::size_t N>
int atRound(const std::array<int, N>& table, int drawRound) {
    // Rounds past the end read the last entry: round 30 reads entry 23, which is 2500 diamonds for
    // a single start.
    return table[std::clamp<int>(drawRound, 0, N - 1)];
}

int drawProduct(StartButton button, int drawRound) {
    if (button == StartButton::Multiple) return kMultipleDrawProduct;
    // Round 0 gives product 12, and round 8 and later give 20. The lower bound also turns a round
    // of -1 into 12.
    return std::clamp(kFirstDrawProduct + drawRound, kFirstDrawProduct, kLastDrawProduct);
}

LotteryOffers moneyBoxOffers(const LotteryStanding& box) {
    const auto priced = [&](StartButton button, int round) {
        return LotteryOffer{CostKind::Money, costDiamond(button, round, box.kind),
                            drawProduct(button, round)};
    };
    LotteryOffer multiple = priced(StartButton::Multiple, box.drawRound);
    multiple.cost = std::trunc(multiple.cost);

    if (box.kind == LuckBoxType::Diamond && box.drawCount == 0) return {{CostKind::Free}, multiple};
    // Tested after the opening free start, so an untouched diamond box offers that one first,
    // without the prepaid mark.
    if (box.paidDraws > 0) return {{.kind = CostKind::Free, .prepaid = true}, multiple};
    // A diamond box opens with a free start, so its products begin one round late.
    const int productRound = box.kind == LuckBoxType::Gold ? box.drawRound : box.drawRound - 1;
    // The advert products, 12 to 14, thus cover rounds 1 to 3 of a diamond box and rounds 0 to 2
    // of a gold box.
    return {priced(StartButton::Single, productRound), multiple};
}

LotteryOffers generalOffers(const LotteryStanding& box) {
    const auto diamonds = [&](StartButton button) {
        return LotteryOffer{CostKind::Diamonds, costDiamond(button, box.drawRound, box.kind)};
    };
    const LotteryOffer vipFree{CostKind::VipFree};
    const LotteryOffer multiple = diamonds(StartButton::Multiple);

    if (box.drawCount == 0 && box.boxesOpenedToday < kFreeBoxesPerDay) {
        return {{CostKind::Free}, box.vipRight ? vipFree : multiple};
    }
    if (box.drawCount <= 1 && box.vipRight) return {vipFree, multiple};
    if (box.drawCount == 0) {
        // At least ten boxes have been opened by now, so the integer division yields 2 or more: 10
        // to 14 boxes give 500 coins, 15 to 19 give 1000.
        const int coins = kCoinBase * (box.boxesOpenedToday / kBoxesPerCoinStep - 1);
        return {{CostKind::Coins, static_cast<float>(coins)}, multiple};
    }
    return {diamonds(StartButton::Single), multiple};
}

}  // namespace

bool LotteryOffer::isAdvert() const {
    return kind == CostKind::Money && product >= kFirstDrawProduct && product <= kLastAdvertProduct;
}

LotteryOffers caculateCostAndType(const LotteryStanding& standing) {
    return isMoneyBox(standing.kind) ? moneyBoxOffers(standing) : generalOffers(standing);
}

float costDiamond(StartButton button, int drawRound, LuckBoxType kind) {
    if (isMoneyBox(kind)) {
        return std::max(0.0f,
                        PurchaseManager::sharedManager().getProductPrice(drawProduct(button, drawRound)));
    }
    return static_cast<float>(
        atRound(button == StartButton::Single ? kSingleDiamonds : kMultipleDiamonds, drawRound));
}

int needLotteryTimes(StartButton button, int drawRound, LuckBoxType kind) {
    if (button == StartButton::Single) return 1;
    return isMoneyBox(kind) ? atRound(kMoneyBoxMultipleDraws, drawRound) : kGeneralMultipleDraws;
}

}  // namespace lagoon
