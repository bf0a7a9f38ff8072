/*
 * Exercises the share screens: the score dialog that earns a reward, the postcard with its
 * editable greeting, and the download tiles. A share leaves the game, so the reward is claimed
 * only when the foreground notification arrives, which returnToGame() posts before it settles the
 * server's reply. Calls to the platform are recorded by activity() and compared by their
 * arguments.
 */
#include "battle/scene/DropCoinsLayer.h"
#include "features/social/FetionShareLayer.h"
#include "features/social/GameShare.h"
#include "features/social/ShareEditLayer.h"
#include "features/social/ShareLayer.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "support/ServerTest.h"

namespace lagoon {
namespace {

using platform::ActivityValue;

class Sharing : public ServerTest {
protected:
    void open(const Ref<Node>& screen) {
        Director::shared().runningScene()->addChild(screen);
        driver().wait(1);
    }

    void returnToGame() {
        postNotification(notice::kDidEnterForeground);
        settle();
    }
};

TEST_F(Sharing, ComingBackFromAShareClaimsItsRewardOnce) {
    signUp();
    server.answer("friendGift.php", {R"({"data":{"award":[{"name":"1001","num":"80","type":"other"}]}})"});
    const long coins = data.getUserCoins();
    activity();
    open(FetionShareLayer::create(GameHelper::captureScreen(), 1200));
    driver().tap("To friends");
    ASSERT_FALSE(activity().calls.empty());
    // The score given to the dialog must turn up in the text handed to the platform.
    const ActivityValue boast = GameHelper::formatStringByKey("share_single_bullet_message", 1200);
    EXPECT_THAT(activity().calls.back().arguments, testing::Contains(boast));

    returnToGame();
    // Coming back a second time must not claim again, so one request and one payment of 80 are
    // expected.
    returnToGame();
    EXPECT_EQ(server.requests("friendGift.php").size(), 1u);
    EXPECT_EQ(data.getUserCoins(), coins + 80);
    EXPECT_TRUE(driver().first<DropCoinsLayer>());
    EXPECT_TRUE(shows("allready_get"));
}

TEST_F(Sharing, AClosedDialogClaimsNothing) {
    signUp();
    open(FetionShareLayer::create(GameHelper::captureScreen(), 5));
    driver().tap("To my feed");
    // The share was started, but closing the dialog gives up the claim, so the return below sends
    // nothing.
    driver().tap("close");
    driver().wait(0.5f);
    EXPECT_FALSE(driver().first<FetionShareLayer>());
    returnToGame();
    EXPECT_TRUE(server.requests("friendGift.php").empty());
}

TEST_F(Sharing, ThePostcardsGreetingIsEditedButNotSent) {
    open(ShareLayer::create(GameHelper::captureScreen()));
    const Rect plate = driver().find("share_text_bg")->worldBoundingBox();
    // A tap 15 units in from the plate's left edge does not open the editor, while one at its
    // centre does.
    driver().tap(plate.at(0, 0.5f) + Vec2{15, 0});
    EXPECT_FALSE(driver().first<ShareEditLayer>());

    const std::string greeting = GameHelper::getStringByKey("share_text_home_3");
    driver().tap(plate.center());
    // A tap outside the editor closes it and leaves the greeting as it was.
    driver().tap(Vec2{10, 10});
    EXPECT_FALSE(driver().first<ShareEditLayer>());
    EXPECT_TRUE(driver().sees(greeting));

    driver().tap(plate.center());
    driver().tap("fb_system_replies_bg");
    driver().type(" Ahoy\n");
    driver().step();
    EXPECT_FALSE(driver().first<ShareEditLayer>());
    EXPECT_TRUE(driver().sees(greeting + " Ahoy"));

    activity();
    // Five services are tapped and four calls expected, so one of them does not reach the
    // platform.
    for (const char* service : {"renren", "mail", "sina", "wechat", "tencent"}) driver().tap(service);
    ASSERT_EQ(activity().calls.size(), 4u);
    // WeChat gets a fixed text, not the greeting edited above.
    EXPECT_THAT(activity().callsOf("shareWeChat").at(0).arguments,
                testing::ElementsAre(ActivityValue("这是一条测试文字"), ActivityValue(0)));
}

TEST_F(Sharing, TheDownloadTilesScrollToTheLastOne) {
    open(GameShare::create(GameSubLayerTag::Share, {}, true));
    EXPECT_FALSE(driver().sees("ipad_weixin"));
    // The last tile starts out of view, and dragging 440 units to the left brings it in.
    driver().drag({500, 160}, {60, 160});
    driver().wait(1);
    EXPECT_TRUE(driver().sees("ipad_weixin"));
    driver().tap("top_close");
    driver().wait(0.5f);
    EXPECT_FALSE(driver().first<GameShare>());
}

}  // namespace
}  // namespace lagoon
