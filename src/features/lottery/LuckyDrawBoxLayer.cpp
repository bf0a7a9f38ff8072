/*
 * Runs the lottery panel: its buttons, payments, questions and closing. A press goes through
 * start, which notes the chosen offer and the number of draws, then to confirmStart, which either
 * begins the draw, reports a shortage or waits for a purchase. A purchase comes back as a notice
 * to purchaseDrawRight. The prices and the state of the box live in lottery_; after its offers
 * change, updateButton has to run for the buttons to show them.
 */
#include "features/lottery/LuckyDrawBoxLayer.h"

#include <algorithm>

#include "data/DataManager.h"
#include "economy/products/BuyOptionsLayer.h"
#include "features/lottery/FollowQueue.h"
#include "features/lottery/LotteryScenery.h"
#include "features/lottery/LotteryStartButton.h"
#include "features/lottery/ReceivedStrip.h"
#include "features/lottery/RewardedHistoryLayer.h"
#include "features/missions/MissionController.h"
#include "features/rewards/Trimmings.h"
#include "foundation/codes/Notifications.h"
#include "foundation/device/AndroidReturnController.h"
#include "foundation/dialogs/UICustomLayerBuilder.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/widgets/DiamondDisplayLayer.h"

namespace lagoon {
namespace {

// Higher depths lie on top. Dialogs at 16 cover the whole panel, and the purchase layer at 100
// covers the dialogs too.
constexpr int kMarksDepth = 6;
constexpr int kFollowDepth = 10;
constexpr int kCounterDepth = 12;
constexpr int kStripDepth = 13;
constexpr int kDialogDepth = 16;
constexpr int kBuyLayerDepth = 100;
constexpr int kAdvertPlace = 4;
constexpr float kCloseSeconds = 0.3f;

DataClassLuckyDraw& record() { return DataManager::sharedManager().luckyDraw; }

long balanceOf(CostKind currency) {
    // Anything other than coins is answered with the diamond balance, so only ask for those two.
    const DataManager& data = DataManager::sharedManager();
    return currency == CostKind::Coins ? data.getUserCoins() : data.getUserDiamonds();
}

// A money box's multiple draw is an opening offer.
bool offersMultipleDraw(const Lottery& lottery) {
    // Diamond boxes offer it in rounds 1 to 3, for 4, 3 and 3 prizes, and gold boxes in rounds 0
    // to 2, for 5, 4 and 3. Other boxes have no such limit.
    if (lottery.kind() == LuckBoxType::Diamond) return lottery.drawRound() > 0 && lottery.drawRound() < 4;
    return lottery.kind() != LuckBoxType::Gold || lottery.drawRound() < 3;
}

}  // namespace

LuckyDrawBoxLayer::LuckyDrawBoxLayer(int boxCode, LuckBoxType kind) : lottery_(boxCode, kind) {
    enableTouches(kMenuTouchPriority, Swallow::Yes);

    setupStaticDisplay(*this, kind == LuckBoxType::Levelup);
    marks_ = addChild(make<Node>(), kMarksDepth);
    for (int square = 0; square < kSquareCount; ++square) addRewardItemDisplay(square);
    followQueue_ = addChild(make<FollowQueue>(lottery_), kFollowDepth);
    receivedStrip_ = addChild(make<ReceivedStrip>(lottery_.history()), kStripDepth);
    addChild(DiamondDisplayLayer::createDiamondLayerWithDiamond(balanceOf(CostKind::Diamonds)),
             kCounterDepth);

    // The next two calls use the buttons without checking them, so the buttons have to exist
    // first.
    setupButton();
    updateButton();
    enableMenuItems(true);
    // The destructor takes this 1 back, so the count stays raised for as long as the panel exists.
    MissionController::offsetPromptCount(1);
    // Any draw that is paid for while the panel is open is offered here, whoever asked for it.
    observe(notice::kLuckyBoxPurchased, [this] { purchaseDrawRight(); });
}

LuckyDrawBoxLayer::~LuckyDrawBoxLayer() { MissionController::offsetPromptCount(-1); }

Ref<LuckyDrawBoxLayer> LuckyDrawBoxLayer::createForGolden(int boxCode, LuckBoxType kind) {
    return make<LuckyDrawBoxLayer>(boxCode, kind);
}

Ref<LuckyDrawBoxLayer> LuckyDrawBoxLayer::createForLevelup() {
    return make<LuckyDrawBoxLayer>(kLevelupBoxCode, LuckBoxType::Levelup);
}

void LuckyDrawBoxLayer::setupButton() {
    singleButton_ = make<LotteryStartButton>(StartButton::Single, [this] { start(StartButton::Single); });
    addButton(*this, singleButton_, GameHelper::myPos(476, 578) + Vec2{0, -6});
    multipleButton_ =
        make<LotteryStartButton>(StartButton::Multiple, [this] { start(StartButton::Multiple); });
    addButton(*this, multipleButton_, GameHelper::myPos(621, 578) + Vec2{0, -6})->setVisible(false);

    viewAllItem_ = MenuItem::create("use_bg.png", "use_bg_cli.png", [this] { clickShowAllRewardedItems(); });
    addCaption(*viewAllItem_, GameHelper::getStringByKey("view_all_rewarded_item"), 11, color::kBlack);
    addButton(*this, viewAllItem_, GameHelper::myPos(863, 476), kStripDepth)->shrinkToFit(60);

    const MenuItem::Handler onClose = [this] { close(); };
    closeItem_ = MenuItem::create("close.png", "close_click.png", "close_gray.png", onClose);
    addButton(*this, closeItem_, GameHelper::myPos(870, 70));
    // The return key shares the handler of the close button, so it asks the same question.
    // confirmClose takes this entry off again.
    AndroidReturnController::sharedController().push(this, closeItem_.get(), onClose);
}

void LuckyDrawBoxLayer::updateButton() {
    singleButton_->showOffer(lottery_);
    multipleButton_->showOffer(lottery_);
}

void LuckyDrawBoxLayer::enableMenuItems(bool enabled) {
    singleButton_->setEnabled(enabled);
    // Follows the round as well as `enabled`, so this has to be called again after draws for the
    // offer to lapse.
    multipleButton_->setEnabled(enabled && offersMultipleDraw(lottery_));
    closeItem_->setEnabled(enabled);
    viewAllItem_->setEnabled(enabled);
}

void LuckyDrawBoxLayer::start(StartButton button) {
    GameHelper::playButtonSound();
    const LotteryOffers& offers = lottery_.offers();
    // Both are kept as members because the draw may begin much later, after a question or a
    // payment. The offer is a copy and does not change with the lottery's offers.
    chosenOffer_ = offers.of(button);
    pendingDraws_ = needLotteryTimes(button, lottery_.drawRound(), lottery_.kind());

    const LotteryOffer& other = button == StartButton::Single ? offers.multiple : offers.single;
    // Asks when the button that was not pressed holds the VIP start. With a free single start and
    // a VIP multiple one, pressing single asks and pressing multiple does not.
    if (other.kind != CostKind::VipFree || record().isLoseVIPRightWithoutConfirm()) {
        confirmStart();
        return;
    }
    askFirst("will_lose_vip_right", &LuckyDrawBoxLayer::confirmStart,
             [](bool skip) { record().setLoseVIPRightWithoutConfirm(skip); });
}

void LuckyDrawBoxLayer::confirmStart() {
    const CostKind kind = chosenOffer_.kind;
    if (kind == CostKind::Money) {
        awaitPurchase();
        return;
    }
    if (kind == CostKind::Coins || kind == CostKind::Diamonds) {
        // A balance equal to the price is enough. With 400 coins against a price of 500 the
        // remainder is -100, and the method returns before the counter or the draw is touched.
        const int remainder = static_cast<int>(balanceOf(kind) - chosenOffer_.amount());
        if (remainder < 0) {
            showShortageAlert(kind);
            return;
        }
        // The counter shows the price at once; it is only taken when the prize has been won.
        (kind == CostKind::Coins ? GameHelper::postUpdateCoinNote
                                 : GameHelper::postUpdateDiamondNote)(remainder);
    }
    startDraw();
}

// A payment that fails says nothing, so the buttons stay live meanwhile.
void LuckyDrawBoxLayer::awaitPurchase() {
    // Raised before the advert or the purchase layer appears, so that a notice arriving at once is
    // still matched to this start.
    awaitingPurchase_ = true;
    if (chosenOffer_.isAdvert()) {
        GameHelper::showUnityAds(kAdvertPlace);
    } else if (const auto buyLayer = BuyOptionsLayer::create(chosenOffer_.product)) {
        addChild(buyLayer, kBuyLayerDepth);
    }
}

// The draw has been put by in the record. The start that asked for it plays it at once, and keeps it
// until its prize is stored; otherwise it waits, as a free start of this box or of the next.
void LuckyDrawBoxLayer::purchaseDrawRight() {
    if (drawing_) return;  // Settling offers it.
    // claimPaidDraw is reached only if this panel asked for a purchase. A draw bought from
    // elsewhere is left unclaimed and shows up as an offer below.
    if (awaitingPurchase_ && lottery_.claimPaidDraw()) {
        closeAlertLayer();  // It might otherwise close the box under the draw that was just paid for.
        startDraw();
        return;
    }
    // The offers come first, since the buttons read them from the lottery.
    lottery_.updateOffers();
    updateButton();
}

void LuckyDrawBoxLayer::precheckIsSufficient() {
    const auto& [single, multiple] = lottery_.offers();
    // Speaks up only when the last start was paid in diamonds and neither button offers another
    // way. With prices of 8 and 20, a balance of 7 brings the alert and 8 does not.
    const bool allInDiamonds = chosenOffer_.kind == CostKind::Diamonds && single.kind == CostKind::Diamonds &&
                               multiple.kind == CostKind::Diamonds;
    if (allInDiamonds && balanceOf(CostKind::Diamonds) < std::min(single.amount(), multiple.amount())) {
        showShortageAlert(CostKind::Diamonds);
    }
}

void LuckyDrawBoxLayer::showShortageAlert(CostKind currency) {
    const bool diamonds = currency == CostKind::Diamonds;
    const auto buy = [this, diamonds] {
        // The alert goes before the delegate is told, so it does not linger while the player is
        // sent to buy.
        dismissAlert();
        if (!delegate_) return;
        diamonds ? delegate_->clickBuyDiamond() : delegate_->clickBuyCoin();
    };
    const std::string text = GameHelper::getStringByKey(diamonds ? "no_enough_diamonds" : "no_enough_coins");
    alert_ = addChild(UICustomLayerBuilder::alertLayerForCoins(
                          text, false, buy, [this] { dismissAlert(); }, nullptr, UICustomLayerType::Confirm),
                      kDialogDepth);
}

// `setSkipped` is a plain function pointer, so the lambdas passed for it cannot capture and reach
// the settings through record(). The tick is stored as soon as it is toggled, whatever the answer
// then is.
void LuckyDrawBoxLayer::askFirst(std::string_view questionKey, void (LuckyDrawBoxLayer::*proceed)(),
                                 void (*setSkipped)(bool)) {
    const auto yes = [this, proceed] {
        // The old alert has to go first: confirmStart may put up a shortage alert in alert_, which
        // dismissing afterwards would remove instead.
        dismissAlert();
        (this->*proceed)();
    };
    const auto tick = [setSkipped](MenuItem& box) { setSkipped(UICustomLayerBuilder::toggleCheckBox(box)); };
    alert_ = addChild(UICustomLayerBuilder::alertLayerForChoose(GameHelper::getStringByKey(questionKey), yes,
                                                                tick, [this] { dismissAlert(); }),
                      kDialogDepth);
}

void LuckyDrawBoxLayer::dismissAlert() {
    GameHelper::playButtonSound();
    closeAlertLayer();
}

void LuckyDrawBoxLayer::closeAlertLayer() {
    if (!alert_) return;
    // alert_ is cleared before the removal, so a second call returns early and the return
    // controller is closed once for each alert.
    std::exchange(alert_, nullptr)->removeFromParent();
    AndroidReturnController::sharedController().close();
}

void LuckyDrawBoxLayer::clickShowAllRewardedItems() {
    GameHelper::playButtonSound();
    // This layer is not kept in alert_, so closeAlertLayer leaves it alone.
    addChild(RewardedHistoryLayer::create(lottery_.history(), true, false), kDialogDepth);
}

void LuckyDrawBoxLayer::close() {
    GameHelper::playButtonSound();
    // Once a start has been completed the box closes without a question.
    if (lottery_.drawCount() > 0 || record().isCloseWithoutConfirm()) {
        confirmClose();
        return;
    }
    askFirst("close_lucky_box_with_no_draw", &LuckyDrawBoxLayer::confirmClose,
             [](bool skip) { record().setCloseWithoutConfirm(skip); });
}

void LuckyDrawBoxLayer::confirmClose() {
    // The box is gone from here on, so nothing may start a draw from it or remove it again.
    enableMenuItems(false);
    stopObserving(notice::kLuckyBoxPurchased);
    // Matches the push in setupButton. An alert that led here has already been dismissed by
    // askFirst.
    AndroidReturnController::sharedController().close();

    GameHelper::setOpacityRecursive(this, 0, kCloseSeconds);
    // lottery_.close() runs now, as the capture is built, and only its result waits for the fade.
    // The delegate hears before the removal, which may release the panel.
    after(kCloseSeconds, [this, closeInfo = lottery_.close()] {
        if (delegate_) delegate_->luckyDrawBoxLayerDidClose(closeInfo);
        removeFromParent();
    });
}

}  // namespace lagoon
