/*
 * Drives the reward panel through simulated taps and drags, and checks what each gift pays, which
 * tabs stay listed and how the number of claimable gifts moves. open() recounts before it pushes
 * the panel, so a test sets level, purchases and clock first. The number lives in
 * GetRewardController: count() reads it as it stands, while recount() forces it to be worked out
 * afresh, and comparing the two shows whether a claim kept it right. reloadFromDisk() then tells
 * what was saved from what was only held in memory.
 */
#include "features/FeatureTest.h"
#include "features/rewards/GetRewardController.h"
#include "features/rewards/GetRewardPanelLayer.h"
#include "features/rewards/RewardTabList.h"
#include "foundation/codes/Notifications.h"
#include "foundation/popups/GameSubLayerManager.h"

namespace lagoon {
namespace {

using enum RewardTabType;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int kDay = 24 * 3600;

class RewardPanelTest : public FeatureTest {
protected:
    void SetUp() override {
        plainBattle();
        data().dailyMission.setNoRemind();
    }

    // The recount makes count() match data the test has just changed directly. The info may hold
    // "type" and "index" as text to choose the tab that opens, as in type 2 with index 1 for the
    // second level deal.
    void open(const Dictionary& info = Dictionary::none()) {
        recount();
        GameSubLayerManager::sharedManager().pushSubLayer(GameSubLayerTag::GetReward, info, true);
        driver().wait(1);
    }
    void close() { tapAndWait("top_close"); }
    void tapAndWait(std::string_view name) {
        driver().tap(name);
        driver().wait(1);
    }

    // The last tabs have to be scrolled into view.
    void tapTab(std::string_view captionKey) {
        driver().drag(GameHelper::myPos(140, 400), GameHelper::myPos(140, 200));
        driver().wait(1);
        tapAndWait(text(captionKey));
    }

    // The topmost one: `find` prefers the last.
    void collectFirstRow() {
        // Stops at the first claim button in drawing order. With no such button it returns without
        // a tap, so calling it again after a claim does no harm by itself, and the caller's check
        // of the purse decides.
        for (const auto& button : driver().buttons()) {
            const auto picture = std::dynamic_pointer_cast<Sprite>(button->normalImage());
            if (!picture || picture->pictureName() != "versus_challenge_bg.png") continue;
            driver().tap(*button);
            driver().wait(1);
            return;
        }
    }

    void reachLevel(int level) {
        data().user.setLevel(level);
        data().runActivity.levelUp();
    }
    std::vector<RewardTabId> tabs() { return driver().first<GetRewardPanelLayer>()->tabs().ids(); }
    static int count() { return GetRewardController::getNumber(); }
    // Reads the number right after the post, so it relies on the listeners having finished when
    // postNotification returns.
    static int recount() {
        postNotification(notice::kRewardNumIncrease, "levelUp");
        return count();
    }
};

TEST_F(RewardPanelTest, EachListedGiftIsPaidOnceAndLowersTheCountByOne) {
    reachLevel(5);
    data().runActivity.madePurchase(2);
    open();
    // One claimable gift for each of the three tabs below, which is why the count must be 0 at the
    // end.
    ASSERT_EQ(count(), 3);

    const std::pair<std::string_view, int> coinsByTab[] = {
        {"accumulative_title", 5000}, {"sign_gift", 1500}, {"level_gift", 2000}};
    for (const auto& [tab, prize] : coinsByTab) {
        SCOPED_TRACE(tab);
        const long coins = data().getUserCoins();
        const int claimable = count();
        tapTab(tab);
        collectFirstRow();
        // Puts away what the first claim opened, then tries again. A gift paid twice would show as
        // two prizes in the purse or a count lowered by two.
        tapAndWait("close");
        collectFirstRow();
        EXPECT_EQ(data().getUserCoins(), coins + prize);
        EXPECT_EQ(count(), claimable - 1);
    }

    const long coins = data().getUserCoins();
    reloadFromDisk();
    EXPECT_EQ(recount(), 0);
    EXPECT_EQ(data().getUserCoins(), coins);
}

TEST_F(RewardPanelTest, AClaimThatTheRecordRefusesPaysAndCountsNothing) {
    data().runActivity.madePurchase(2);
    open({{"type", "5"}});
    // Takes the gift on the record behind the open panel, which was built while the gift could
    // still be claimed. The tap below therefore reaches a claim that has to be refused.
    data().runActivity.receiveGiftOfCharge(2);
    // A reference to a running counter, so posts made by the later tap show up in it.
    const int& decreases = countPosts(notice::kRewardNumDecrease);
    collectFirstRow();
    EXPECT_EQ(decreases, 0);
    EXPECT_EQ(data().getUserCoins(), 200);
}

TEST_F(RewardPanelTest, APassIsBoughtAndThenPaysOnceADay) {
    open({{"type", "6"}});
    collectFirstRow();
    EXPECT_TRUE(driver().sees(text("buy_sprcial_right_first")));
    driver().wait(4);

    tapAndWait(text("buy_product"));  // The last of the three.
    driver().wait(4);
    EXPECT_EQ(count(), recount());
    for (int day = 1; day <= 2; ++day) {
        const int claimable = count();
        tapAndWait(text("receive_reward"));
        tapAndWait("close");
        // The second tap on the same day must add nothing. From 10 diamonds the purse reads 10 +
        // 130 = 140 after day one and 10 + 260 = 270 after day two.
        tapAndWait(text("receive_reward"));
        EXPECT_EQ(data().getUserDiamonds(), 10 + 130 * day);
        EXPECT_EQ(count(), claimable - 1);

        close();
        // The day passes while the panel is closed, and open() recounts afterwards, so the next
        // round starts with the pass payable again.
        driver().jumpClock(kDay);
        open({{"type", "6"}});
    }
}

TEST_F(RewardPanelTest, TheFirstChargeGiftIsTwiceThePurchaseAndComesOnlyAfterIt) {
    open();
    tapAndWait(text("get_first_rechatge_gift"));
    EXPECT_EQ(data().getUserDiamonds(), 10);

    // A first purchase of 60 diamonds pays twice that: 10 + 2 * 60 = 130. The tap before it left
    // the purse at 10.
    data().setFirstPurchaseMade(60);
    data().setFirstPurchaseisDiamond(true);
    postNotification(notice::kFirstPurchaseMade);
    EXPECT_EQ(count(), 2);
    tapAndWait(text("get_first_rechatge_gift"));
    EXPECT_EQ(data().getUserDiamonds(), 130);
    EXPECT_THAT(tabs(), Not(Contains(RewardTabId{FirstCharge})));
    EXPECT_EQ(count(), 1);
}

TEST_F(RewardPanelTest, TheStarterPackRemovesItsTabAndCountsTowardsTheChargeGifts) {
    // This earlier purchase and the pack bought below add up for the accumulative_title tab, whose
    // 5000 coins go on top of the starting 200.
    data().runActivity.madePurchase(1.5f);
    open({{"type", "0"}});
    tapAndWait("anbg3");
    driver().wait(4);
    tapAndWait("close");
    EXPECT_EQ(data().getUserDiamonds(), 1010);
    EXPECT_THAT(tabs(), Not(Contains(RewardTabId{NewUserGift})));

    tapAndWait(text("accumulative_title"));
    collectFirstRow();
    EXPECT_EQ(data().getUserCoins(), 5200);
    EXPECT_EQ(count(), 1);
}

TEST_F(RewardPanelTest, ALevelDealSendsThePoorToTheShopAndIsSoldOnce) {
    reachLevel(20);
    // One diamond short of the price of 120, so the tap leads to the shop. With exactly 120 the
    // deal is sold and the purse ends at 0.
    data().user.setDiamonds(119);
    open({{"type", "2"}, {"index", "1"}});
    tapAndWait(text("buy_now"));
    EXPECT_EQ(GameSubLayerManager::sharedManager().getCurrentSubLayerTag(), GameSubLayerTag::PropShop);

    data().user.setDiamonds(120);
    driver().first<GameSubLayer>()->hide();
    driver().wait(2);
    tapAndWait(text("buy_now"));
    // Only the deal with index 1 goes. The index is what tells two LevelLimit tabs apart.
    EXPECT_THAT(tabs(),
                AllOf(Contains(RewardTabId{LevelLimit, 0}), Not(Contains(RewardTabId{LevelLimit, 1}))));

    const int claimable = count();
    reloadFromDisk();
    EXPECT_EQ(data().getUserDiamonds(), 0);
    EXPECT_EQ(data().getUserCoins(), 12200);
    EXPECT_EQ(recount(), claimable);
}

TEST_F(RewardPanelTest, ALevelDealGoesWhenItsTimeIsUpWhetherShownOrNot) {
    reachLevel(20);
    // The deals last an hour. The jump, the second spent in open() and the wait of six make 3595 +
    // 1 + 6 = 3602 seconds, so both run out while the panel is up, though only one of them is
    // shown.
    driver().jumpClock(3600 - 5);
    open({{"type", "2"}, {"index", "1"}});
    const int claimable = count();
    driver().wait(6);
    tapAndWait(GameHelper::formatStringByKey("level_limit_gift", 10));

    EXPECT_THAT(tabs(), ElementsAre(RewardTabId{FirstCharge}, RewardTabId{NewUserGift}, RewardTabId{Sign},
                                    RewardTabId{Charge}, RewardTabId{SpecialRight}, RewardTabId{LevelGift}));
    EXPECT_EQ(count(), claimable - 2);
    EXPECT_EQ(recount(), claimable - 2);
    EXPECT_TRUE(data().userDefault.getBoolValueForKey("levelLimit20_isTimeOut"));
}

TEST_F(RewardPanelTest, ADragFromAButtonScrollsTheListAndClaimsNothing) {
    reachLevel(15);
    open({{"type", "7"}});
    const auto button = driver().find("versus_challenge_bg");
    // Kept as a copy because the button moves with the list. It has to follow more than 60 of the
    // 80 dragged, and letting go over it must not count as a tap.
    const Vec2 before = button->worldPosition();
    driver().drag(before, before + Vec2{0, 80});
    EXPECT_GT(button->worldPosition().y, before.y + 60);
    EXPECT_EQ(data().getUserCoins(), 200);
}

TEST_F(RewardPanelTest, ABadReplyEndsTheCountUnannounced) {
    reachLevel(5);
    data().runActivity.saveActivityInfo(ActivityType::Charge, "not json");
    const int& announcements = countPosts(notice::kReshowGetRewardNumber);
    EXPECT_EQ(recount(), 1) << "the sign-in comes before the bad reply, the level gift after it";
    EXPECT_EQ(announcements, 0);
}

TEST_F(RewardPanelTest, TheCountFollowsTheClockWithThePanelClosed) {
    reachLevel(20);
    const int withDeals = recount();
    driver().jumpClock(3600 + 1);
    driver().wait(2);
    // Uses count(), not recount(): the game has to notice the passed hour without any notification
    // from the test.
    EXPECT_EQ(count(), withDeals - 2) << "both level deals ran out";

    data().runActivity.purchasedSpecialRight(3);
    const int withPass = recount();
    // This changes only the record, so the count is refreshed by hand before it is compared.
    data().runActivity.receiveGiftOfSpecialRight(3);
    EXPECT_EQ(recount(), withPass - 1);
    driver().jumpClock(kDay);
    driver().wait(2);
    EXPECT_EQ(count(), withPass) << "a new day pays the pass again";
}

using GrowPlanTest = FeatureTest;

TEST_F(GrowPlanTest, AClaimPaysItsDiamondsAndLowersTheCountByOne) {
    driver().showScreen("rewards-grow-plan");
    const long diamonds = data().getUserDiamonds();
    const int claimable = GetRewardController::getNumber();
    // No wait follows: the diamonds, the count and the vanished button are all expected as soon as
    // the tap returns.
    driver().tap("versus_challenge_bg");
    EXPECT_EQ(data().getUserDiamonds(), diamonds + 500);
    EXPECT_EQ(GetRewardController::getNumber(), claimable - 1);
    EXPECT_FALSE(driver().sees("versus_challenge_bg"));
}

}  // namespace
}  // namespace lagoon
