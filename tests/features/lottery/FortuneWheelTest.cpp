/*
 * Spins the wheel of badges through its buttons and checks what it pays, what a spin costs and
 * what survives on the disk. A spin is paid for by the day's free turn, by a stored paid spin or
 * by an advert; "go_2" stands for the first two and "button_voide" asks for an advert. The result
 * of an advert is delivered straight to the purchase manager. A spin takes more than eight seconds
 * and pays its badge after the wheel has stopped, so the waits in the tests matter.
 */
#include "economy/products/PurchaseManager.h"
#include "features/FeatureTest.h"
#include "features/lottery/FortuneWheel.h"
#include "foundation/codes/Notifications.h"
#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

class FortuneWheelTest : public FeatureTest {
protected:
    void SetUp() override {
        plainBattle();
        activity();
        wheelData_ = data().getBadgeLotteryData();
        present(FortuneWheel::create(wheelData_));
    }

    // Reports an advert as watched, whether or not the wheel has asked for one.
    static void watchAdvert() { PurchaseManager::sharedManager().didReceiveProductForAds(3); }
    static int badgesWon() { return data().getNewAddBadge(); }

    Dictionary wheelData_;
};

TEST_F(FortuneWheelTest, StopsOnEachBadgeThatItPaysAndClosesAfterTheLast) {
    // Must stay a reference: the count goes on rising with later posts.
    const int& closes = countPosts(notice::kCloseBoxBadge);
    for (int spin = 0; spin < 8; ++spin) {
        // The order of the results is fixed in the wheel's data: "selected" gives the slot for
        // each spin, and the slot gives the badge.
        const int slot = IntValueFromString(wheelData_["selected"].array()[spin]);
        const int code = IntValueFromString(wheelData_["badge"].array()[slot]["name"]);
        // Code 603, for example, is counted under "badge_3".
        const std::string badgeKey = "badge_" + std::to_string(code - 600);
        const int owned = IntValueFromString(data().badgeInfo["badgesCount"][badgeKey]);

        driver().tap(spin == 0 ? "go_2" : "button_voide");
        if (spin > 0) watchAdvert();
        driver().wait(8.2f);
        // With the wheel at rest, the badge it pays must stand 75 above the middle of "wheelGold".
        const Vec2 rest =
            driver().find(GameHelper::propNamneWithTypeAndNumber("badge", code))->worldPosition();
        EXPECT_LT(rest.distanceTo(driver().find("wheelGold")->worldPosition() + Vec2{0, 75}), 0.1f) << spin;

        driver().wait(1.6f);
        EXPECT_EQ(IntValueFromString(data().badgeInfo["badgesCount"][badgeKey]), owned + 1) << spin;
    }
    // All eight badges are won, so one more advert must not bring a ninth.
    watchAdvert();
    driver().wait(12);
    EXPECT_EQ(data().getNewAddBadge(), 8);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(driver().first<FortuneWheel>());
}

// An advert that nobody asked for, or a second one, spins nothing by itself: it pays for the next spin.
TEST_F(FortuneWheelTest, AnAdvertSpinsItOnlyWhenAskedForAndOnceAndAnyOtherPaysForTheNextSpin) {
    RecordingActivity& device = activity();
    watchAdvert();
    driver().wait(10);
    EXPECT_EQ(badgesWon(), 0);

    driver().tap("go_2");
    driver().wait(10);
    EXPECT_EQ(badgesWon(), 1) << "the day's free spin";
    // The free spin goes first and leaves the stored one for the next tap, which then needs no
    // advert.
    EXPECT_EQ(data().luckyDraw.getPaidSpins(), 1);
    driver().tap("go_2");
    driver().wait(10);
    EXPECT_EQ(badgesWon(), 2);
    EXPECT_TRUE(device.callsOf("showUnityAds").empty());

    // Two taps ask only once. The first result starts the spin; the second arrives while the wheel
    // turns and is stored, which brings "go_2" back.
    driver().tap("button_voide");
    driver().tap("button_voide");
    for (int result = 0; result < 2; ++result) {
        watchAdvert();
        driver().wait(1);
    }
    driver().wait(10);
    EXPECT_EQ(badgesWon(), 3);
    EXPECT_EQ(data().luckyDraw.getPaidSpins(), 1);
    EXPECT_TRUE(driver().sees("go_2"));
}

TEST_F(FortuneWheelTest, AnAdvertSpinOutlivesTheGameDyingWhileTheWheelTurnsAndIsPlayedOnce) {
    driver().tap("go_2");
    driver().wait(10);
    driver().tap("button_voide");
    watchAdvert();
    // Four seconds are too short for the wheel to stop, so the badge is not yet paid.
    driver().wait(4);
    driver().first<FortuneWheel>()->removeFromParent();
    // The test saves nothing itself. What is read back is what the wheel wrote: one badge, and the
    // interrupted spin kept as a paid one.
    reloadFromDisk();
    EXPECT_EQ(badgesWon(), 1);
    EXPECT_EQ(data().luckyDraw.getPaidSpins(), 1);

    present(FortuneWheel::create(data().getBadgeLotteryData()));
    driver().tap("go_2");
    driver().wait(10);
    EXPECT_EQ(badgesWon(), 2);
    EXPECT_TRUE(driver().sees("button_voide"));
    // A second reload shows that the spin was also taken off on the disk and cannot be played
    // again.
    driver().first<FortuneWheel>()->removeFromParent();
    reloadFromDisk();
    EXPECT_EQ(badgesWon(), 2);
    EXPECT_EQ(data().luckyDraw.getPaidSpins(), 0);
}

TEST_F(FortuneWheelTest, OnlyTheFirstSpinOfADayIsFree) {
    driver().tap("go_2");
    driver().wait(10);
    driver().tap("close");
    present(FortuneWheel::create(data().getBadgeLotteryData()));
    EXPECT_FALSE(driver().sees("go_2"));

    driver().tap("close");
    // A jump of 24 hours reaches the next day whatever the hour at which the test runs.
    driver().jumpClock(24 * 3600);
    driver().wait(2);
    present(FortuneWheel::create(data().getBadgeLotteryData()));
    EXPECT_TRUE(driver().sees("go_2"));
}

}  // namespace
}  // namespace lagoon
