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

    Dictionary wheelData_;
};

TEST_F(FortuneWheelTest, StopsOnEachBadgeThatItPaysAndClosesAfterTheLast) {
    const int& closes = countPosts(notice::kCloseBoxBadge);
    for (int spin = 0; spin < 8; ++spin) {
        const int slot = IntValueFromString(wheelData_["selected"].array()[spin]);
        const int code = IntValueFromString(wheelData_["badge"].array()[slot]["name"]);
        const std::string badgeKey = "badge_" + std::to_string(code - 600);
        const int owned = IntValueFromString(data().badgeInfo["badgesCount"][badgeKey]);

        driver().tap(spin == 0 ? "go_2" : "button_voide");
        if (spin > 0) postNotification(notice::kUnityAdsPlayOver);
        driver().wait(8.2f);
        const Vec2 rest =
            driver().find(GameHelper::propNamneWithTypeAndNumber("badge", code))->worldPosition();
        EXPECT_LT(rest.distanceTo(driver().find("wheelGold")->worldPosition() + Vec2{0, 75}), 0.1f) << spin;

        driver().wait(1.6f);
        EXPECT_EQ(IntValueFromString(data().badgeInfo["badgesCount"][badgeKey]), owned + 1) << spin;
    }
    postNotification(notice::kUnityAdsPlayOver);
    driver().wait(12);
    EXPECT_EQ(data().getNewAddBadge(), 8);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(driver().first<FortuneWheel>());
}

TEST_F(FortuneWheelTest, AnAdvertSpinsItOnlyWhenAskedForAndOnlyOnce) {
    postNotification(notice::kUnityAdsPlayOver);
    driver().wait(10);
    EXPECT_EQ(data().getNewAddBadge(), 0);

    driver().tap("go_2");
    driver().wait(10);
    driver().tap("button_voide");
    driver().tap("button_voide");
    for (int result = 0; result < 2; ++result) {
        postNotification(notice::kUnityAdsPlayOver);
        driver().wait(1);
    }
    driver().wait(20);
    EXPECT_EQ(data().getNewAddBadge(), 2);
}

TEST_F(FortuneWheelTest, OnlyTheFirstSpinOfADayIsFree) {
    driver().tap("go_2");
    driver().wait(10);
    driver().tap("close");
    present(FortuneWheel::create(data().getBadgeLotteryData()));
    EXPECT_FALSE(driver().sees("go_2"));

    driver().tap("close");
    driver().jumpClock(24 * 3600);
    driver().wait(2);
    present(FortuneWheel::create(data().getBadgeLotteryData()));
    EXPECT_TRUE(driver().sees("go_2"));
}

}  // namespace
}  // namespace lagoon
