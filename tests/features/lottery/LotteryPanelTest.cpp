/*
 * Plays the lottery panel as a player would: a box is added to the stored player data, a panel is
 * opened on its code, buttons are tapped, and time is run until the draw has ended. Results are
 * then read from the panel's lottery object, the player data and the calls recorded by the device
 * activity. The fixture is also the panel's delegate, so closing reports back into a counter.
 * Player data outlives a panel, which lets a test remove one, reload from disk and reopen the same
 * box by its code.
 */
#include "economy/products/PurchaseManager.h"
#include "features/FeatureTest.h"
#include "features/lottery/LotteryStartButton.h"
#include "features/lottery/LuckyDrawBox.h"
#include "features/lottery/LuckyDrawBoxLayer.h"
#include "features/lottery/RewardedHistoryLayer.h"
#include "features/missions/MissionController.h"
#include "foundation/codes/Notifications.h"

namespace lagoon {
namespace {

// Time allowed for one prize to play out after a start; a start that draws two prizes is given
// twice this.
constexpr float kStartSeconds = 8;

class LotteryPanelTest : public FeatureTest, public LuckyDrawBoxLayerProtocol {
protected:
    Ref<LuckyDrawBoxLayer> open(LuckBoxType kind, int drawsMade = 0) {
        plainBattle();
        return reopen(addBox(drawsMade), kind);
    }
    // Writes drawsMade as both the draw count and the round, so a box can begin at a later price
    // step: 1 puts a General box at 3 diamonds, 3 puts a Gold box at 0.99.
    static int addBox(int drawsMade) {
        const int code = data().luckyDraw.addGoldenBox({}, 13);
        data().luckyDraw.addGoldenBoxDrawCountAndRound(code, drawsMade, drawsMade);
        return code;
    }
    Ref<LuckyDrawBoxLayer> reopen(int code, LuckBoxType kind) {
        auto panel = present(LuckyDrawBoxLayer::createForGolden(code, kind));
        panel->setDelegate(this);
        return panel;
    }
    static void watchAdvert() { PurchaseManager::sharedManager().didReceiveProductForAds(4); }

    void luckyDrawBoxLayerDidClose(const Dictionary&) override { ++closes_; }
    void clickBuyDiamond() override { ++shopVisits_; }
    void clickBuyCoin() override {}

    int closes_ = 0;
    int shopVisits_ = 0;
};

TEST_F(LotteryPanelTest, AGoldChestIsDrawnByAdvertsThenMoneyAndPaysAllItShowed) {
    driver().showScreen("battle");
    const int code = data().luckyDraw.addGoldenBox({}, 13);
    data().luckyDraw.getGoldenBoxInfo(code).set("boxType", "3");
    const auto battleScene = driver().first<LuckyDrawBoxProtocol>();
    const auto chest =
        LuckyDrawBox::create(data().luckyDraw.getGoldenBoxInfo(code), battleScene.get())->getBoxMenu();
    dynamic_cast<Node&>(*battleScene).addChild(chest);
    driver().tap(GameHelper::getCenter());
    driver().wait(2);

    for (int start = 0; start < 4; ++start) {
        EXPECT_EQ(driver().sees("play_ad_button"), start < 3);
        EXPECT_EQ(driver().sees("0.99"), start == 3);
        driver().tap("anbg3");
        driver().wait(kStartSeconds);
    }
    long won = 0;
    for (const Value& prize : driver().first<LuckyDrawBoxLayer>()->lottery().history()) {
        won += std::stol(prize[kRewardedItemCount].text());
    }
    // Read before closing, so the checks below can show that the first tap only lists the prizes
    // and that the coins arrive with the receive button.
    const long coins = data().getUserCoins();

    driver().tap("close");
    driver().wait(1);
    EXPECT_EQ(data().getUserCoins(), coins) << "four prizes are listed first";
    driver().tap(text("lucky_box_receive_reward"));
    driver().wait(1);
    EXPECT_GE(won, 1000 + 2000 + 3000 + 12000);
    EXPECT_EQ(data().getUserCoins(), coins + won);
    EXPECT_TRUE(data().luckyDraw.getRewardsInHolder().empty());
    EXPECT_EQ(MissionController::s_nPromptCount, 0);
}

TEST_F(LotteryPanelTest, ADiamondStartShowsItsPriceChargesItAndCannotBeInterrupted) {
    const auto panel = open(LuckBoxType::General, 1);
    EXPECT_FALSE(driver().sees("play_ad_button"));
    const auto start = driver().find("3");
    const auto close = driver().find("close");
    // The second tap on start and the tap on close land while the first draw runs and must be
    // ignored: the round goes from 1 to 2, and 10 diamonds less one charge of 3 leave 7.
    for (const auto& button : {start, start, close}) driver().tap(*button);
    driver().wait(kStartSeconds);
    EXPECT_EQ(panel->lottery().drawRound(), 2);
    EXPECT_EQ(data().getUserDiamonds(), 7);
    EXPECT_EQ(closes_, 0);

    // Reuses the node found under the label 3, because its price is now 5. That takes 7 down to 2,
    // and the shortage text must show without another tap.
    driver().tap(*start);
    driver().wait(kStartSeconds);
    EXPECT_EQ(data().getUserDiamonds(), 2);
    ASSERT_TRUE(driver().sees(text("no_enough_diamonds")));
}

TEST_F(LotteryPanelTest, TheSecondButtonDrawsTwoPrizesInOneStart) {
    const auto panel = open(LuckBoxType::General);
    const auto multiple = driver().all<LotteryStartButton>().back();
    multiple->activate();
    driver().wait(2 * kStartSeconds);
    // One start counts as one draw even though it adds two prizes to the history.
    EXPECT_EQ(panel->lottery().drawCount(), 1);
    EXPECT_EQ(panel->lottery().history().size(), 2);
    EXPECT_FALSE(panel->lottery().awaitsRefill());
    EXPECT_EQ(data().getUserDiamonds(), 7);
    EXPECT_TRUE(multiple->isEnabled());
}

TEST_F(LotteryPanelTest, NothingStartsOrClosesAgainOnceClosingHasBegun) {
    const auto panel = open(LuckBoxType::Gold, 1);
    RecordingActivity& device = activity();
    const auto start = driver().find("anbg3");
    const auto close = driver().find("close");
    for (const auto& button : {start, close, start, close}) driver().tap(*button);
    // A purchase notice that comes after closing has begun must not start a draw, so the round
    // stays at 1.
    postNotification(notice::kLuckyBoxPurchased);
    driver().wait(1);

    EXPECT_EQ(device.callsOf("showUnityAds").size(), 1);
    EXPECT_EQ(panel->lottery().drawRound(), 1);
    EXPECT_EQ(closes_, 1);
}

TEST_F(LotteryPanelTest, ClosingAnUndrawnBoxAsksFirstAndAPaidDrawWithdrawsTheQuestion) {
    const auto panel = open(LuckBoxType::Gold);
    activity();
    driver().tap("anbg3");
    // The advert is still unanswered and no prize has been drawn, so close asks a question instead
    // of closing.
    driver().tap("close");
    driver().wait(1);
    EXPECT_TRUE(driver().sees(text("close_lucky_box_with_no_draw")));

    watchAdvert();
    driver().wait(kStartSeconds);
    EXPECT_FALSE(driver().sees(text("close_lucky_box_with_no_draw")));
    EXPECT_EQ(panel->lottery().history().size(), 1);
    EXPECT_EQ(closes_, 0);
}

TEST_F(LotteryPanelTest, ADrawPaidForAtTheStoreOutlivesTheGameDyingInItsMiddleAndIsPlayedOnce) {
    for (const bool savedBeforeDying : {false, true}) {
        SCOPED_TRACE(savedBeforeDying ? "restarted" : "killed");
        RecordingActivity& device = activity();
        plainBattle();
        // Clears what the previous pass left in the holder; the checks below for an empty holder
        // and for a single entry depend on it.
        data().luckyDraw.cleanRewardInHodler();
        const int code = addBox(3);  // The fourth start is sold for money.
        auto panel = reopen(code, LuckBoxType::Gold);
        ASSERT_TRUE(driver().sees("0.99"));
        driver().tap("anbg3");
        const std::size_t sold = device.callsOf("buyProduct").size();
        PurchaseManager::sharedManager().purchaseFinished(
            std::get<std::string>(device.callsOf("buyProduct").back().arguments[0]), "trade", "1", "store");
        // Shorter than kStartSeconds, so the panel is removed in mid-draw, after the round has
        // advanced but before the prize reaches the holder.
        driver().wait(3);
        ASSERT_EQ(panel->lottery().drawRound(), 4) << "the lights run";

        panel->removeFromParent();
        if (savedBeforeDying) data().saveGameData();
        reloadFromDisk();
        // A paid draw is spent when the draw finishes, not when it starts, so the interrupted one
        // is still owed even on the pass without a save.
        EXPECT_EQ(data().luckyDraw.getPaidDraws(code), 1);
        EXPECT_TRUE(data().luckyDraw.getRewardsInHolder().empty());

        panel = reopen(code, LuckBoxType::Gold);
        EXPECT_FALSE(driver().sees("0.99"));
        driver().tap("anbg3");
        driver().wait(kStartSeconds);
        EXPECT_EQ(device.callsOf("buyProduct").size(), sold) << "nothing is sold twice";
        EXPECT_EQ(panel->lottery().history().size(), 1);
        EXPECT_EQ(data().luckyDraw.getRewardsInHolder().size(), 1u);
        EXPECT_EQ(panel->lottery().offers().single.kind, CostKind::Money) << "the next start is sold again";

        panel->removeFromParent();
        reloadFromDisk();
        EXPECT_EQ(data().luckyDraw.getPaidDraws(code), 0);
        EXPECT_EQ(data().luckyDraw.getAllReceivedItem(code, true).size(), 1);
    }
}

TEST_F(LotteryPanelTest, AnAdvertWatchedWithNoPanelWaitingIsOfferedAsAFreeStartOfTheNextBox) {
    RecordingActivity& device = activity();
    open(LuckBoxType::Gold, 1);
    driver().tap("anbg3");
    driver().tap("close");
    driver().wait(1);
    watchAdvert();

    const auto next = reopen(addBox(0), LuckBoxType::Gold);
    EXPECT_FALSE(driver().sees("play_ad_button"));
    EXPECT_TRUE(driver().sees(text("lucky_draw_normal_free")));
    driver().tap("anbg3");
    driver().wait(kStartSeconds);
    // Still the one call made from the first panel: the free start showed no advert.
    EXPECT_EQ(device.callsOf("showUnityAds").size(), 1u);
    EXPECT_EQ(next->lottery().history().size(), 1);
    EXPECT_TRUE(driver().sees("play_ad_button"));

    // One that arrives while the panel stands idle is offered at once, and kept.
    watchAdvert();
    driver().wait(0.1f);
    EXPECT_FALSE(driver().sees("play_ad_button"));
    next->removeFromParent();
    reloadFromDisk();
    // Asked for a box added after the reload, so the draw is on the disk and not tied to the box
    // whose panel was open.
    EXPECT_EQ(data().luckyDraw.getPaidDraws(addBox(0)), 1);
}

TEST_F(LotteryPanelTest, TheHistoryTurnsWholePagesBySwipeOrArrow) {
    driver().showScreen("lottery-history-pages");
    const auto list = driver().first<RewardedHistoryLayer>();
    const Vec2 center = GameHelper::getCenter();
    const auto pageAfterSwipe = [&](Vec2 swipe) {
        driver().drag(center, center + swipe);
        driver().wait(0.5f);
        return list->currentPage();
    };
    EXPECT_FALSE(driver().sees("ranking_top_l"));
    EXPECT_EQ(pageAfterSwipe({-4, 0}), 0);
    // A page turns only on a swipe that is long enough and more sideways than upright: 4 across is
    // too short, 30 across with 40 upright does not count, 30 straight across does.
    EXPECT_EQ(pageAfterSwipe({-30, 40}), 0);
    EXPECT_EQ(pageAfterSwipe({-30, 0}), 1);
    EXPECT_EQ(pageAfterSwipe({-30, 0}), 1);
    driver().tap("ranking_top_l");
    EXPECT_EQ(list->currentPage(), 0);
}

}  // namespace
}  // namespace lagoon
