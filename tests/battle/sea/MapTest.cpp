/*
 * Covers the map chooser and the change of the sea's picture. The chooser is worked by script
 * commands that tap maps by their image names: a tap on a locked map leads to buying it, a tap on
 * an owned one puts it to use and closes the chooser. The last test leaves the chooser out and
 * drives GameBackgroundLayer directly, to compare picture and wave at chosen moments.
 */
#include "battle/BarsTest.h"
#include "battle/sea/ChangeBackground.h"
#include "foundation/popups/GameSubLayerManager.h"

namespace lagoon {
namespace {

class MapTest : public BarsTest {
protected:
    void openChooser() { run({"open 50", "wait 1.5"}); }
    void buySecondMap() { run({"tap smallmap2", "wait 0.4", "tap publicuse_bg", "wait 1"}); }
    bool chooserIsOpen() { return driver().first<ChangeBackground>() != nullptr; }
};

TEST_F(MapTest, AMapIsBoughtWithOneTapAndChosenWithAnother) {
    run({"set diamonds 5000"});
    openChooser();
    buySecondMap();
    EXPECT_TRUE(data().isUnlockBackGround(1));
    const long left = data().getUserDiamonds();
    EXPECT_LT(left, 5000);
    EXPECT_TRUE(chooserIsOpen());

    run({"tap smallmap2", "wait 3", "see map2.jpg", "gone map1.jpg", "gone clean_wave", "expect map == 1"});
    EXPECT_FALSE(chooserIsOpen());
    // Choosing an owned map costs nothing; only the purchase took diamonds.
    EXPECT_EQ(data().getUserDiamonds(), left);
}

TEST_F(MapTest, TooFewDiamondsLeadToTheShop) {
    openChooser();
    buySecondMap();
    EXPECT_FALSE(data().isUnlockBackGround(1));
    // The starting diamonds do not cover the price, so nothing is taken and the shop replaces the
    // chooser.
    EXPECT_EQ(data().getUserDiamonds(), DataClassUser::kStartingDiamonds);
    EXPECT_FALSE(chooserIsOpen());
    EXPECT_EQ(GameSubLayerManager::sharedManager().getCurrentSubLayerTag(), GameSubLayerTag::PropShop);
}

TEST_F(MapTest, DraggingTheStripChoosesNothing) {
    openChooser();
    driver().drag(GameHelper::getCenter(), GameHelper::getCenter() - Vec2{60, 0});
    driver().wait(1);
    EXPECT_TRUE(chooserIsOpen());
}

TEST_F(MapTest, TeachingScrollsToTheMapAndATapAnywhereOffersIt) {
    run({"open 50"});
    driver().first<ChangeBackground>()->showTeachingWithType(3);
    driver().wait(2);
    EXPECT_NEAR(driver().find("smallmap4")->worldPosition().x, GameHelper::getCenter().x, 0.1);
    // A tap in the far corner, well away from the map, must still bring up its offer.
    driver().tap(GameHelper::visibleOrigin() + Vec2{5, 5});
    EXPECT_TRUE(driver().sees(GameHelper::formatStringByKey("diamond_buy_background", 600)));
    EXPECT_TRUE(data().getIsShowTeach(3));
}

TEST_F(MapTest, TheNewMapGrowsBehindTheWaveAndAPauseHoldsBoth) {
    struct MockOwner : GameBackgroundLayerDelegate {
        MOCK_METHOD(void, gameBackgroundImageDidChange, (), (override));
    } owner;
    const auto sea = theBattle().addChild(GameBackgroundLayer::create(), 50);
    const auto wave = GameBackgroundLayer::createWave();
    sea->setDelegate(&owner);
    sea->changeImage(2, wave);

    EXPECT_CALL(owner, gameBackgroundImageDidChange).Times(0);
    driver().wait(0.8f);
    const Ref<Node> incoming = sea->children().back();
    const float crest = wave->position().x;
    // The new picture's left edge keeps within 8 points of the wave, so the wave hides the seam.
    EXPECT_NEAR(incoming->boundingBox().minX(), crest, 8);
    sea->setPaused(true);
    driver().wait(3);
    EXPECT_EQ(wave->position().x, crest);

    EXPECT_CALL(owner, gameBackgroundImageDidChange);
    sea->setPaused(false);
    driver().wait(3);
    // The old picture is removed at the end, and the new one reaches the left edge of the view.
    EXPECT_THAT(sea->children(), testing::ElementsAre(incoming));
    EXPECT_NEAR(incoming->boundingBox().minX(), GameHelper::visibleOrigin().x, 0.01);
}

}  // namespace
}  // namespace lagoon
