/*
 * Plays one lucky box against the stored lucky-draw record. The constructor restores the box or
 * deals a new one; each start then takes prizes off the board, charges for them, stores them,
 * refills the squares and works out new odds and offers. `standing_` gathers what the offers
 * depend on, while `won_` and `awaitingRefill_` carry a start's results from `startDraw` to the
 * save and to the refills. Level-up boxes have record calls of their own, so most writes branch on
 * `isLevelupBox`.
 */
#include "features/lottery/Lottery.h"

#include <algorithm>
#include <optional>

#include "data/DataManager.h"
#include "features/lottery/LotteryTables.h"
#include "features/lottery/LuckyBoxCloseInfo.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

constexpr int kLeastVipLevel = 5;

DataClassLuckyDraw& record() { return DataManager::sharedManager().luckyDraw; }

Dictionary storedBox(int boxCode) {
    return boxCode == kLevelupBoxCode ? record().getLevelupBoxInfo() : record().getGoldenBoxInfo(boxCode);
}

std::optional<NinePrizes> restoreRewardItem(const Dictionary& box) {
    const Array stored = box["current_items"].array();
    // Only a full set of nine counts as a stored deal. With any other number, also none,
    // `prizesOf` deals a new box.
    if (stored.size() != kSquareCount) return std::nullopt;
    NinePrizes prizes;
    std::ranges::transform(stored, prizes.begin(),
                           [](const Value& item) { return getRewardItem(item.dictionary()); });
    return prizes;
}

NinePrizes prizesOf(const Dictionary& box, LuckBoxType kind) {
    const std::optional<NinePrizes> restored = restoreRewardItem(box);
    return restored ? *restored : generateRewardItem(kind);
}

void consumeAndSaveCost(const LotteryOffer& paid) {
    DataManager& data = DataManager::sharedManager();
    // Only coins and diamonds are taken from a balance here. Other kinds of cost pass through
    // without a charge.
    if (paid.kind == CostKind::Coins) {
        data.offsetUserCoins(-paid.amount());
        GameHelper::postUpdateCoinNote();
    } else if (paid.kind == CostKind::Diamonds) {
        data.offsetUserDiamonds(-paid.amount());
        GameHelper::postUpdateDiamondNote();
        data.user.addDiamondUsage(true, paid.amount(), "luckyDrawBoxConsume");
    }
}

}  // namespace

Lottery::Lottery(int boxCode, LuckBoxType kind) : Lottery(boxCode, kind, storedBox(boxCode)) {}

// `boxCode_` must be initialised first, because `isLevelupBox` reads it while `standing_` is being
// built. Negative stored counts are raised to 0. The number of boxes opened today is read once,
// before this box can add itself.
Lottery::Lottery(int boxCode, LuckBoxType kind, const Dictionary& box)
    : boxCode_(boxCode),
      standing_{.kind = kind,
                .drawCount = std::max(0, IntValueFromString(box["draw_count"])),
                .drawRound = std::max(0, IntValueFromString(box["draw_round"])),
                .boxesOpenedToday = isLevelupBox() ? 0 : record().getTodayOpenBoxCount()},
      board_(kind, prizesOf(box, kind)),
      vipUsed_(BoolValueFromString(box["is_vip_used"])),
      openCounted_(BoolValueFromString(box["is_openning"])) {
    for (const Value& entry : box["received_item"].array()) history_.append(entry);
    // Comes after `openCounted_` has taken the old value of the mark, so a box that was left open
    // and is entered again is not counted twice for the day.
    markBoxOpenning(true);
    updateCurrentRewardItemInfo();
    settle();
}

RewardItem Lottery::prizeOn(int square) const { return board_.squares()[board_.positionOn(square)]; }

RewardItem Lottery::followPrizeAt(int followIndex) {
    RewardItem item = followPrize(kind(), followIndex);
    item.code = caculateRandomBadgeType(item.code, followIndex);
    return item;
}

// The choice is remembered, so that the badge which drops is the one that was seen waiting.
int Lottery::caculateRandomBadgeType(int code, int followIndex) {
    if (code != prize::kRandomRareBadge) return code;
    // Inserts only when the index is new, so a badge is drawn at random once and repeated on later
    // calls for that index.
    const auto [choice, isNew] = randomBadges_.try_emplace(followIndex);
    if (isNew) choice->second = Random::between(prize::kFirstRareBadge, prize::kLastBadge);
    return choice->second;
}

std::vector<int> Lottery::startDraw(int count) {
    std::vector<int> squares;
    // Stops early when the board runs out: asked for nine with four prizes left, it answers four
    // squares. The round goes up with each prize, not with each start.
    while (std::ssize(squares) < count && board_.hasPrizes()) {
        // `won` is a copy, since the next line clears the square it was read from.
        const RewardItemInfo won = board_.squares()[board_.pickPosition(standing_.drawRound++)];
        board_.removeRewardItem(won.index);
        won_.push_back(won);
        awaitingRefill_.push_back(won.square);
        squares.push_back(won.square);
    }
    return squares;
}

void Lottery::finishStart(const LotteryOffer& paid) {
    // The charge and the spent paid draw come before `saveRewardItemInfo`, because the save is
    // made in there and has to include them.
    consumeAndSaveCost(paid);
    if (paid.kind == CostKind::Money || paid.prepaid) record().takePaidDraw(boxCode_);
    saveRewardItemInfo();
    ++standing_.drawCount;
    saveBoxInfo(paid.kind == CostKind::VipFree);
}

int Lottery::refill(int followIndex) {
    const int square = awaitingRefill_.front();
    awaitingRefill_.pop_front();
    // The refill takes over the list position of the prize that was won, whatever its own worth.
    // Its odds are put right by `settle`, once the refills are done.
    board_.changeRewardItem(board_.positionOn(square), followPrizeAt(followIndex));
    updateCurrentRewardItemInfo();
    return square;
}

void Lottery::settle() {
    // Before the first start the weights from the dealing stand. A restored box with starts behind
    // it gets its refilled weights here, straight from the constructor.
    if (drawCount() > 0) board_.refreshRewardItemWeight();
    updateOffers();
}

void Lottery::updateOffers() {
    // The VIP right and the paid draws must be up to date in `standing_` before the offers are
    // worked out from it.
    updateVIPRight();
    standing_.paidDraws = record().getPaidDraws(boxCode_);
    offers_ = caculateCostAndType(standing_);
}

bool Lottery::claimPaidDraw() const { return record().claimPaidDraw(boxCode_); }

Dictionary Lottery::close() {
    // Counts a box that is closed without a single start. If it was counted before, this does
    // nothing.
    addBoxOpenCount();
    markBoxOpenning(false);
    removeBox();
    return {{LuckyBoxCloseInfo::kHistoryData, history_.copy()},
            {LuckyBoxCloseInfo::kIsLevelupBox, StringFromBoolValue(isLevelupBox())}};
}

void Lottery::updateCurrentRewardItemInfo() const {
    const Array items;
    // Written in list order, without the squares, so a box that is opened again keeps its prizes
    // but gets a new layout.
    for (const RewardItem& item : board_.squares()) items.append(getRewardItemInfo(item));
    if (isLevelupBox()) {
        record().setLevelupBoxCurrentItems(items);
    } else {
        record().setGoldenBoxCurrentItems(boxCode_, items);
    }
}

void Lottery::updateVIPRight() {
    // The free VIP start is open with no start or one behind it, and lapses from the second on. It
    // also needs an ordinary box, an unused right and VIP level 5 or more.
    standing_.vipRight = !isLevelupBox() && !vipUsed_ && drawCount() <= 1 &&
                         DataManager::sharedManager().getVipLevel() >= kLeastVipLevel;
}

void Lottery::saveRewardItemInfo() {
    for (const RewardItem& item : won_) {
        const Dictionary entry{{kRewardedItemCode, StringFromIntValue(item.code)},
                               {kRewardedItemCount, StringFromIntValue(item.count)}};
        // Each prize goes into the holder that grants it later, into the box's stored list for a
        // restored session, and into the history shown at closing.
        record().addRewardsIntoHolder(item.code, item.count);
        record().addReceivedItem(boxCode_, !isLevelupBox(), entry);
        history_.append(entry);
    }
    // Cleared so that the next start does not store these prizes again.
    won_.clear();
    DataManager::sharedManager().saveGameData();
}

void Lottery::saveBoxInfo(bool vipRightSpent) {
    if (isLevelupBox()) {
        record().addLevelupBoxDrawCount(drawCount(), drawRound());
    } else {
        record().addGoldenBoxDrawCountAndRound(boxCode_, drawCount(), drawRound());
    }
    addBoxOpenCount();
    if (vipRightSpent) {
        // Set here as well as in the record, because `updateVIPRight` looks only at this copy.
        vipUsed_ = true;
        record().useVIPRight(boxCode_);
    }
}

void Lottery::markBoxOpenning(bool opening) const {
    if (isLevelupBox()) {
        record().markLevelupBoxOpenning(opening);
    } else {
        record().markGoldenBoxOpenning(boxCode_, opening);
    }
}

void Lottery::addBoxOpenCount() {
    // Called from both the first start and the closing, whichever comes first. Level-up boxes
    // never add to the day's count.
    if (!openCounted_ && !isLevelupBox()) record().addTodayOpenBoxCount();
    openCounted_ = true;
}

void Lottery::removeBox() const {
    if (isLevelupBox()) {
        record().removeLevelupBox();
    } else {
        record().removeGoldenBox(boxCode_);
    }
}

}  // namespace lagoon
