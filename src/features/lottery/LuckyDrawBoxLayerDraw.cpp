/*
 * Plays a start of the lottery as a chain of callbacks. startDraw asks lottery_ for squares and
 * sends a light to each; the last light home sets the prizes flying to the strip one by one, and
 * finishStart then has the board refilled until settle updates the controls. The steps share
 * drawnNow_, runningLights_ and pendingDraws_, and the buttons stay disabled until the chain
 * reaches settle, so each action must get to its closing call. giveReward stands apart: it is
 * static and pays a prize into the player's data.
 */
#include <algorithm>
#include <array>

#include "data/DataManager.h"
#include "features/lottery/AwardIcon.h"
#include "features/lottery/FollowQueue.h"
#include "features/lottery/LotteryScenery.h"
#include "features/lottery/LuckyDrawBoxLayer.h"
#include "features/lottery/ReceivedStrip.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr int kIconDepth = 7;
constexpr int kLightDepth = 8;
constexpr int kFlareDepth = 14;
constexpr int kWonDepth = 15;

// The running light snakes over the board, twice for show and then as far as its square.
constexpr std::array kLightPath{0, 1, 2, 5, 4, 3, 6, 7, 8, 5, 4, 3};
constexpr int kLightLaps = 2;
constexpr float kLightStepSeconds = 0.1f;
constexpr float kFurtherLightSeconds = 0.3f;
constexpr float kNextDrawSeconds = 1.5f;

constexpr std::array kPropPrizes{1, 12, 13, 306, 502};
constexpr std::array kCardPrizes{105, 107, 201, 202, 210, 211, 301};

// Squares 3, 4 and 5 lie on the path twice and find takes the first place, so the last lap has at
// most 9 steps. For square 4 it has 5, after two full laps of 12: 29 steps, or 2.9 seconds.
Action lightRun(int target) {
    const auto lastLap = std::ranges::find(kLightPath, target) - kLightPath.begin() + 1;
    std::vector<Action> steps;
    for (std::size_t step = 0; step < kLightLaps * kLightPath.size() + lastLap; ++step) {
        steps.push_back(place(squarePosition(kLightPath[step % kLightPath.size()])));
        steps.push_back(delay(kLightStepSeconds));
    }
    return sequence(std::move(steps));
}

Action wobble(float stepSeconds, std::initializer_list<float> scales) {
    std::vector<Action> steps;
    for (float scale : scales) steps.push_back(scaleTo(stepSeconds, scale));
    return sequence(std::move(steps));
}

}  // namespace

// Only the cards answer true. A badge ignores `count` and goes in by its place, so 605 becomes 5;
// a code that matches no branch grants nothing and answers false.
bool LuckyDrawBoxLayer::giveReward(int code, int count) {
    DataManager& data = DataManager::sharedManager();
    if (std::ranges::count(kCardPrizes, code) > 0) {
        data.prop.addCardInTemp(code, count);
        return true;
    }
    if (std::ranges::count(kPropPrizes, code) > 0) {
        data.prop.addPropsWithType(code, count);
    } else if (code >= prize::kFirstBadge && code <= prize::kLastBadge) {
        data.addOneBadgeCollect(code - prize::kBadgeBase, false);
    } else if (code == prize::kCoins) {
        data.offsetUserCoins(count);
        GameHelper::postUpdateCoinNote();
    } else if (code == prize::kDiamonds) {
        data.offsetUserDiamonds(count);
        GameHelper::postUpdateDiamondNote();
        data.user.addDiamondUsage(false, count, "luckyDrawBoxReward");
    } else if (code == prize::kExperience) {
        data.addEXP(count);
    }
    return false;
}

Ref<Node> LuckyDrawBoxLayer::addRewardItemDisplay(int square) {
    const RewardItem item = lottery_.prizeOn(square);
    return squareIcons_[square] =
               addChild(generateAwardIcon(item.code, item.count), squarePosition(square), kIconDepth);
}

void LuckyDrawBoxLayer::startDraw() {
    awaitingPurchase_ = false;
    // A money box draws several prizes as so many starts; any other, with several lights at once.
    std::vector<int> squares = lottery_.startDraw(isMoneyBox(lottery_.kind()) ? 1 : pendingDraws_);
    enableMenuItems(squares.empty());
    if (squares.empty()) return;

    drawing_ = true;
    // Filled before the sort, so the prizes fly in the order drawn. The sort only decides that the
    // lowest square's light sets off first and the others 0.3 seconds later.
    drawnNow_.assign(squares.begin(), squares.end());
    runningLights_ = static_cast<int>(squares.size());
    pendingDraws_ -= runningLights_;
    std::ranges::sort(squares);
    for (int square : squares) runSquareAction(square, square == squares.front() ? 0 : kFurtherLightSeconds);
    GameHelper::playSoundWithStr("golden_box_start.mp3");
}

void LuckyDrawBoxLayer::runSquareAction(int square, float wait) {
    const auto light = addChild(Sprite::create("box_guang.png"), kLightDepth);
    light->setVisible(false);
    // The call sets down the lasting mark before the light removes itself, so the square stays lit
    // without a gap.
    light->run(sequence(delay(wait), show(), lightRun(square),
                        call([this, square] { finishSquareAction(square); }), removeSelf()));
}

void LuckyDrawBoxLayer::finishSquareAction(int square) {
    marks_->addChild(Sprite::create("box_guang.png"), squarePosition(square));
    // The lights run for different times, so a count tells when all are home.
    if (--runningLights_ == 0) playReceivedRewardItemAction();
}

void LuckyDrawBoxLayer::playReceivedRewardItemAction() {
    if (drawnNow_.empty()) {
        finishStart();
        return;
    }
    const int square = drawnNow_.front();
    drawnNow_.pop_front();

    Node& icon = *squareIcons_[square];
    icon.setDepth(kWonDepth);
    Action pulse = wobble(0.2f, {1, 0.8f, 1, 0.8f});

    const auto flare = addChild(makeFlare(), icon.position(), kFlareDepth);
    flare->setScale(0.65f, 1.4f);
    flare->run(sequence(delay(pulse.duration()), removeSelf()));

    // The strip takes the icon 0.3 seconds into a flight of 0.5, which leaves just the 0.2 seconds
    // it needs to push the oldest prize out. The icon's sequence has to run on under its new
    // parent, because its last call starts the next prize.
    Action join =
        sequence(delay(0.3f), call([this](Node& won) { receivedStrip_->addRewardedHistory(won.self()); }));
    icon.run(sequence(
        std::move(pulse),
        spawn(moveTo(0.5f, receivedStrip_->nextSpot()), scaleTo(0.5f, kAwardIconScale), std::move(join)),
        call([this] { playReceivedRewardItemAction(); })));
}

void LuckyDrawBoxLayer::finishStart() {
    lottery_.finishStart(chosenOffer_);
    marks_->removeAllChildren();
    tryToDropFollowRewardItem();
    // With three draws paid on a money box, pendingDraws_ is 2 after the first start, so two more
    // follow from here.
    if (pendingDraws_ > 0) after(kNextDrawSeconds, [this] { startDraw(); });
}

void LuckyDrawBoxLayer::tryToDropFollowRewardItem() {
    if (lottery_.awaitsRefill()) {
        followQueue_->playDropFollowRewardItemAction(
            [this](int followIndex) { showDropedRewardItem(followIndex); });
    } else {
        settle();
    }
}

void LuckyDrawBoxLayer::showDropedRewardItem(int followIndex) {
    const auto icon = addRewardItemDisplay(lottery_.refill(followIndex));
    GameHelper::setOpacityRecursive(icon.get(), 0, 0);
    GameHelper::setOpacityRecursive(icon.get(), kOpaque, 0.3f);
    icon->run(wobble(0.1f, {0.2f, 0.8f, 0.4f, 0.6f, kAwardIconScale}));
    followQueue_->updateFollowRewardItemDisplay([this] { tryToDropFollowRewardItem(); });
}

void LuckyDrawBoxLayer::settle() {
    // Between the starts of a series drawing_ stays true and the buttons stay disabled.
    drawing_ = pendingDraws_ > 0;
    lottery_.settle();
    updateButton();
    enableMenuItems(pendingDraws_ == 0);
    precheckIsSufficient();
}

}  // namespace lagoon
