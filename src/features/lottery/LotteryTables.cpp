/*
 * Holds the prize tables and odds of the lottery and deals prizes from them. generateRewardItem
 * fills the nine squares through dealSquare, which rolls an amount for a money box and picks a
 * weighted row from a range of kGeneralItems for other boxes. followPrize involves no chance: it
 * walks a fixed list by draw number. The square weights are only handed out here, one set for a
 * fresh box and one for a box already drawn from.
 */
#include "features/lottery/LotteryTables.h"

#include <algorithm>
#include <span>

#include "features/lottery/WeightedPick.h"

namespace lagoon {
namespace {

using namespace prize;

// clang-format off
constexpr auto kGeneralItems = std::to_array<RewardItem>({
    // code, count, value, weight
    {kCoins, 50, 5, 800},        {kCoins, 100, 10, 700},       {kCoins, 200, 20, 600},
    {kCoins, 300, 30, 600},      {kCoins, 500, 50, 300},       {kCoins, 700, 70, 150},
    {kCoins, 1000, 100, 120},    {kCoins, 2000, 200, 100},

    {kDiamonds, 1, 50, 500},     {kDiamonds, 2, 60, 800},      {kDiamonds, 3, 70, 800},
    {kDiamonds, 5, 80, 800},     {kDiamonds, 10, 90, 700},     {kDiamonds, 20, 100, 500},
    {kDiamonds, 30, 110, 400},   {kDiamonds, 40, 120, 200},    {kDiamonds, 50, 150, 100},
    {kDiamonds, 100, 300, 50},

    {kGems, 1, 10, 1000},        {kGems, 2, 20, 900},          {kGems, 3, 30, 800},
    {kGems, 4, 40, 700},         {kGems, 5, 50, 600},          {kGems, 6, 60, 500},
    {kGems, 7, 70, 400},         {kGems, 8, 80, 300},          {kGems, 9, 90, 200},
    {kGems, 10, 100, 100},       {kGems, 15, 150, 90},         {kGems, 20, 200, 80},
    {kGems, 30, 300, 70},        {kGems, 40, 400, 60},         {kGems, 50, 500, 50},

    {kExperience, 50, 1, 1000},  {kExperience, 100, 2, 800},   {kExperience, 200, 5, 500},
    {kExperience, 500, 13, 300}, {kExperience, 1000, 25, 100}, {kExperience, 2000, 50, 20},

    {210, 1, 10, 200}, {201, 1, 20, 200}, {211, 1, 25, 200}, {202, 1, 40, 100},
    {107, 1, 60, 50},  {301, 1, 10, 100}, {105, 1, 10, 100},

    {601, 1, 10, 10},  {602, 1, 10, 10},  {603, 1, 10, 10},  {604, 1, 10, 10},
    {605, 1, 10, 10},  {606, 1, 10, 10},  {607, 1, 10, 10},  {608, 1, 10, 10},
    {609, 1, 10, 10},  {610, 1, 10, 10},  {611, 1, 10, 10},  {612, 1, 50, 1},
    {613, 1, 50, 1},   {614, 1, 50, 1},   {615, 1, 50, 1},   {616, 1, 50, 1},
});
// clang-format on

constexpr auto kGeneralWeights = [] {
    // Entry i belongs to row i of kGeneralItems, so an index picked from these weights can be used
    // directly on the prizes. Deriving them from the table keeps the two in step.
    std::array<int, kGeneralItems.size()> weights{};
    std::ranges::transform(kGeneralItems, weights.begin(), &RewardItem::weight);
    return weights;
}();

// A run of neighbouring rows in kGeneralItems, with both ends included.
struct Rows {
    int first;
    int last;
};
// The ranges follow the groups in kGeneralItems by position. A coin row added to the table means
// raising the end of this range and both ends of each later one.
constexpr Rows kCoinRows{0, 7};
constexpr Rows kDiamondRows{8, 17};
constexpr Rows kGemRows{18, 32};
constexpr Rows kExperienceRows{33, 38};
constexpr Rows kCardRows{39, 45};
constexpr Rows kBadgeRows{46, 61};
// Catches a table that has grown or shrunk without its ranges, but not a boundary misplaced
// between two groups.
static_assert(kBadgeRows.last + 1 == kGeneralItems.size());

constexpr std::array<Rows, kSquareCount> kGeneralSquares{kCoinRows,  kExperienceRows, kBadgeRows,
                                                         kBadgeRows, kDiamondRows,    kDiamondRows,
                                                         kGemRows,   kGemRows,        kCardRows};

// The amount on a square of a money box: one of `choices` equally likely ones, `step` apart.
struct Amount {
    // {5, 16} runs from 5 to 20, and {20, 9, 10} runs from 20 to 100 in tens. With the default of
    // one choice the amount is fixed.
    int least;
    int choices = 1;
    int step = 1;
};
constexpr std::array<Amount, kSquareCount> kDiamondSquares{
    {{1}, {5, 16}, {6, 30}, {10, 41}, {5, 36}, {10, 71}, {10}, {20, 9, 10}, {100, 10, 100}}};
// Gives 12000 to 24000 in thousands.
constexpr Amount kGoldPurse{12000, 13, 1000};
constexpr std::array<Amount, kSquareCount> kGoldSquares{
    {{1000}, {2000}, {3000}, {12000}, {12000}, {45000}, kGoldPurse, kGoldPurse, kGoldPurse}};

// clang-format off
constexpr auto kGeneralFollowers = std::to_array<RewardItem>({
    {kGems, 20, 200},         {kDiamonds, 20, 200}, {kGems, 50, 500},      {kDiamonds, 50, 500},
    {kCoins, 20000, 50},      {kGems, 100, 1000},   {kDiamonds, 100, 1000}, {kCoins, 50000, 100},
    {kGems, 200, 2000},       {306, 6, 600},        {kGems, 300, 3000},    {kCoins, 100000, 195},
    {kDiamonds, 500, 5000},   {kGems, 500, 5000},   {1, 6, 600},           {502, 5, 500},
    {kGems, 1000, 10000},     {kCoins, 200000, 200}, {kRandomRareBadge, 1, 50}, {kGems, 2000, 20000},
    {kCoins, 500000, 500},    {kGems, 5000, 50000}, {kGems, 300, 3000},
});
// Both money lists have twelve entries, so from followIndex 11 on a diamond box refills with 100
// and a gold box with 450000.
constexpr std::array kDiamondFollowers{30, 50, 50, 100, 100, 100, 200, 200, 200, 200, 100, 100};
constexpr std::array kGoldFollowers{90000,  120000, 150000, 180000, 210000, 250000,
                                    290000, 320000, 350000, 380000, 410000, 450000};
// clang-format on

constexpr SquareWeights kMoneyBoxWeights{2100, 2000, 1000, 1000, 200, 200, 50, 10, 1};
constexpr SquareWeights kGeneralDealingWeights{600, 700, 450, 450, 10, 5, 100, 50, 300};
constexpr SquareWeights kGeneralRefilledWeights{1000, 800, 700, 600, 500, 300, 30, 10, 5};

// The value equals the amount, unlike in kGeneralItems, where 100 coins are worth 10. Values of
// money prizes therefore compare only within one box. The weight stays 0 because no row is picked
// by it.
RewardItem money(int code, int amount) { return {code, amount, amount, 0}; }

RewardItem dealMoney(int code, const Amount& amount) {
    return money(code, amount.least + amount.step * Random::below(amount.choices));
}

RewardItem dealSquare(LuckBoxType kind, int square) {
    if (kind == LuckBoxType::Diamond) return dealMoney(kDiamonds, kDiamondSquares[square]);
    if (kind == LuckBoxType::Gold) return dealMoney(kCoins, kGoldSquares[square]);
    // Squares 2 and 3 share the badge rows, 4 and 5 the diamond rows, 6 and 7 the gem rows. Each
    // square picks on its own, so such a pair can show the same prize.
    const Rows rows = kGeneralSquares[square];
    return kGeneralItems[caculateRandomValue(kGeneralWeights, rows.first, rows.last)];
}

template <typename Table>
auto rowOrLast(const Table& table, int row) {
    // A negative row gives the first entry. The last one repeats even where it is not the largest:
    // the general list settles on 300 gems, after 5000 in the row before, so appending a row
    // changes what repeats.
    return table[std::clamp<int>(row, 0, std::ssize(table) - 1)];
}

}  // namespace

NinePrizes generateRewardItem(LuckBoxType kind) {
    NinePrizes prizes;
    for (int square = 0; square < kSquareCount; ++square) prizes[square] = dealSquare(kind, square);
    return prizes;
}

RewardItem followPrize(LuckBoxType kind, int followIndex) {
    if (kind == LuckBoxType::Diamond) return money(kDiamonds, rowOrLast(kDiamondFollowers, followIndex));
    if (kind == LuckBoxType::Gold) return money(kCoins, rowOrLast(kGoldFollowers, followIndex));
    // The code is passed on as it stands in the table, so kRandomRareBadge reaches the caller
    // still unresolved.
    return rowOrLast(kGeneralFollowers, followIndex);
}

const SquareWeights& dealingWeights(LuckBoxType kind) {
    // A money box gets the same set here as from refilledWeights, so its odds by rank do not shift
    // once it has been drawn from.
    return isMoneyBox(kind) ? kMoneyBoxWeights : kGeneralDealingWeights;
}

const SquareWeights& refilledWeights(LuckBoxType kind) {
    return isMoneyBox(kind) ? kMoneyBoxWeights : kGeneralRefilledWeights;
}

}  // namespace lagoon
