/*
 * Tests special offers from the timetable to the purchase, and the VIP panel beside them. The
 * timetable is a plain function of a history and a time. The offer itself is fed server replies as
 * text, and its remaining time is a static shared by all objects, so tests set it directly to make
 * an offer run out. The screen tests then check that panels close, credit the player and leave no
 * pop-up behind.
 */
#include "EconomyTest.h"
#include "battle/scene/MainGameScene.h"
#include "economy/offers/OfferSchedule.h"
#include "economy/offers/SpecialOffer.h"
#include "economy/offers/SpecialOfferLayer.h"
#include "economy/ui/PaymentBar.h"

namespace lagoon {
namespace {

constexpr std::int64_t kDay = 86400;

class OffersTest : public EconomyTest {};

TEST(OfferSchedule, WaitsLongerAfterEachAppearance) {
    struct Case {
        OfferHistory history;
        std::int64_t due;
    };
    // Without the flag the wait runs from 50: one day after one appearance, two after two, three
    // after five. With it the wait runs from 7 + 1 = 8, whatever the last number says.
    for (const Case& c : {Case{{1, false, 0, 50}, 50 + kDay}, Case{{2, false, 0, 50}, 50 + 2 * kDay},
                          Case{{5, false, 0, 50}, 50 + 3 * kDay}, Case{{0, true, 7, 50}, 8 + kDay},
                          Case{{4, true, 7, 50}, 8 + 2 * kDay}}) {
        // One second earlier must be too early, which pins the limit exactly.
        EXPECT_FALSE(isOfferDue(c.history, c.due - 1)) << c.due;
        EXPECT_TRUE(isOfferDue(c.history, c.due)) << c.due;
    }
    // No appearance yet, six of them, or a flag without a time: such an offer stays away even
    // after 99 days.
    for (const OfferHistory never : {OfferHistory{0, false}, {6, false}, {1, true, 0}})
        EXPECT_FALSE(isOfferDue(never, 99 * kDay));
}

TEST_F(OffersTest, ARunningOfferIsAnnouncedAndRunsOut) {
    loadPlayer();
    auto& shown = listenTo(notice::kShowSpecialOffer);
    SpecialOffer offer;
    // The first entry has status -1 and no time, so the reader must look past it. The end is given
    // as a moment, not as a duration.
    const auto reply = [](int status, int secondsLeft) {
        return formatText(R"({"data": {"list": [{"status": -1}, {"status": %d, "intime": %d}]}})", status,
                          Clock::now() + secondsLeft);
    };
    EXPECT_FALSE(offer.getOfferCallBack(reply(2, -5)));
    EXPECT_EQ(offer.getRemainTime(), 0);
    EXPECT_THAT(shown, IsEmpty());

    // 3725 seconds are 3600 + 2 * 60 + 5, shown as 01:02:05.
    EXPECT_TRUE(offer.getOfferCallBack(reply(0, 3725)));
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(offer.getRemainTimeStr(), "01:02:05");
    // A reply that cannot be read is refused but leaves the running offer alone.
    EXPECT_FALSE(offer.getOfferCallBack("nonsense"));
    EXPECT_TRUE(offer.checkIsExist());
    SpecialOffer::TIME_REMAINED = 0;
    EXPECT_FALSE(offer.checkIsExist());
    EXPECT_TRUE(offer.getCanAppear());
}

TEST_F(OffersTest, TheCountersAreKeptAndOnlyTheFirstPaymentResetsThem) {
    loadPlayer();
    // Each call uses a new temporary object, so the count has to be kept outside of it.
    SpecialOffer().addWhaleArrest();
    EXPECT_EQ(SpecialOffer().getWhaleArrest(), 1);
    EXPECT_EQ(SpecialOffer::getRemainCount(), 6);
    SpecialOffer::setChargeTime(100);
    SpecialOffer::setAppearTimes();
    // The second payment must change nothing: the count stays at 3 after the one appearance, and
    // the time stays at 100.
    SpecialOffer::setChargeTime(200);
    EXPECT_EQ(SpecialOffer::getRemainCount(), 3);
    EXPECT_EQ(SpecialOffer::getChargeTime(), 100);
}

TEST_F(OffersTest, AStoredOfferIsShownBoughtAndCreditedOnce) {
    battle();
    data().setFinishedTutorial();
    data().userDefault.setValueForKey("CandyTutorial", true);
    // Stored while no scene is there to show it. The stage is emptied and the main scene started
    // anew, so the offer has to be found in the stored data.
    data().runActivity.saveSpecialOfferInfo(formatText(
        R"({"code": 0, "data": {"list": [{"gid": 1, "status": 0, "intime": %d, "discount_num": 5, "price": 1,
            "content": [{"type": "other", "name": "1002", "num": 145}]}]}})",
        Clock::now() + 3000));
    emptyStage();
    Director::shared().runScene(MainGameScene::scene());
    driver().wait(1.5f);
    press(text("buy_now"));
    driver().wait(1);
    EXPECT_EQ(data().getUserDiamonds(), DataClassUser::kStartingDiamonds + 145);
    EXPECT_EQ(driver().first<SpecialOfferLayer>(), nullptr);
}

TEST_F(OffersTest, ThePanelClosesWhenItsTimeIsUp) {
    driver().showScreen("special-offer");
    // Listening starts after the panel is up, so only what its closing posts is counted, and that
    // must be a single "1".
    auto& handOvers = listenTo(notice::kSpecialOfferBtnAppear);
    SpecialOffer::TIME_REMAINED = 1;
    driver().wait(2.1f);
    EXPECT_EQ(driver().first<SpecialOfferLayer>(), nullptr);
    EXPECT_THAT(handOvers, ElementsAre(Value("1")));
}

TEST_F(OffersTest, TheVipPanelNamesTheMoneyToPayAndItsButtonLeavesNoPopUpBehind) {
    driver().showScreen("vip-2");
    EXPECT_TRUE(driver().sees("Spend $11.84 more to reach VIP 3"));
    press(text("vip_recharge"));
    EXPECT_TRUE(GameSubLayerManager::sharedManager().empty());
}

// A new player has no progress at all, and the top level fills the bar whatever the server says of it.
TEST_F(OffersTest, TheVipBarIsHiddenWithoutProgressAndFullAtTheTop) {
    battle();
    for (const auto& [level, progress, fraction] : {std::tuple{"0", "0", 0.0f}, {"5", "40", 1.0f}}) {
        // Set before the panel opens, so that the panel is built from these values.
        data().setVipDataWithDic(Dictionary{{"vip_level", level}, {"level_up_progress", progress}});
        open(GameSubLayerTag::Vip);
        const Ref<PaymentBar> bar = driver().first<PaymentBar>();
        EXPECT_FLOAT_EQ(bar->fraction(), fraction) << "level " << level;
        EXPECT_EQ(bar->isVisible(), fraction > 0) << "level " << level;
        // Closed before the next round, or the search for the first bar could find the old one.
        press("top_close");
    }
}

}  // namespace
}  // namespace lagoon
