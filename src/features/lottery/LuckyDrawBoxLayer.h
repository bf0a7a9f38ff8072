#pragma once

#include <array>
#include <deque>

#include "features/lottery/Lottery.h"
#include "features/lottery/LuckBoxType.h"
#include "features/lottery/LuckyDrawBoxLayerProtocol.h"
#include "foundation/Prelude.h"

namespace lagoon {

class FollowQueue;
class LotteryStartButton;
class ReceivedStrip;

/// The panel of the nine-square lottery. It takes payment for a start, plays out what the Lottery draws, and
/// counts as a prompt on screen for as long as it lives. Nothing can be pressed while a start runs.
class LuckyDrawBoxLayer : public Layer {
public:
    LuckyDrawBoxLayer(int boxCode, LuckBoxType kind);
    ~LuckyDrawBoxLayer() override;

    /// `boxCode` is a dropped box's unique code, or kLevelupBoxCode.
    static Ref<LuckyDrawBoxLayer> createForGolden(int boxCode, LuckBoxType kind);
    static Ref<LuckyDrawBoxLayer> createForLevelup();

    void setDelegate(LuckyDrawBoxLayerProtocol* delegate) { delegate_ = delegate; }

    /// Grants one prize from the holder. Answers whether it went to the temporary cards.
    static bool giveReward(int code, int count);

    const Lottery& lottery() const { return lottery_; }

    bool onTouchBegan(const Touch&) override { return true; }

private:
    // LuckyDrawBoxLayer.cpp: the controls and their dialogs.
    void setupButton();
    void updateButton();
    void enableMenuItems(bool enabled);
    void start(StartButton button);
    void confirmStart();
    void awaitPurchase();
    void purchaseDrawRight();
    void precheckIsSufficient();
    void showShortageAlert(CostKind currency);
    /// A yes-or-no dialog with a box that the player can tick never to be asked again.
    void askFirst(std::string_view questionKey, void (LuckyDrawBoxLayer::*proceed)(),
                  void (*setSkipped)(bool));
    void dismissAlert();
    void closeAlertLayer();
    void clickShowAllRewardedItems();
    void close();
    void confirmClose();

    // LuckyDrawBoxLayerDraw.cpp: a start, from the running lights to the refill.
    Ref<Node> addRewardItemDisplay(int square);
    void startDraw();
    void runSquareAction(int square, float wait);
    void finishSquareAction(int square);
    void playReceivedRewardItemAction();
    void finishStart();
    void tryToDropFollowRewardItem();
    void showDropedRewardItem(int followIndex);
    void settle();

    Lottery lottery_;
    LuckyDrawBoxLayerProtocol* delegate_ = nullptr;

    LotteryOffer chosenOffer_;
    int pendingDraws_ = 0;
    bool awaitingPurchase_ = false;
    bool drawing_ = false;  // From the first light of a start until the board has settled.
    int runningLights_ = 0;
    std::deque<int> drawnNow_;

    std::array<Ref<Node>, kSquareCount> squareIcons_;
    Ref<Node> marks_;
    Ref<FollowQueue> followQueue_;
    Ref<ReceivedStrip> receivedStrip_;
    Ref<LotteryStartButton> singleButton_;
    Ref<LotteryStartButton> multipleButton_;
    Ref<MenuItem> closeItem_;
    Ref<MenuItem> viewAllItem_;
    Ref<Node> alert_;
};

}  // namespace lagoon
