/*
 * Checks the top bar: its drop-down, count badges, titles, level board and challenge clock, and
 * after them the board shown at a new level. The fixture puts a bar of its own into the battle and
 * acts as its delegate. Taps on the bar come back through menuClicked and are kept in order, so a
 * test can compare the whole sequence. Animations run on the battle's clock, which is why most
 * changes are followed by a wait.
 */
#include "battle/BarsTest.h"
#include "battle/bars/GameTopLayer.h"
#include "battle/bars/GameUpgradeLayer.h"
#include "foundation/codes/Notifications.h"

namespace lagoon {
namespace {

using Tag = GameSubLayerTag;
using testing::ElementsAre;

/// A top bar of the test's own, in front of the battle's, that records what it reports.
class TopBarTest : public BarsTest, public GameTopLayerDelegate {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        // With the battle's own bar hidden, searches by name or text find the bar under test.
        theBattle().topLayer().setVisible(false);
        top_ = theBattle().addChild(GameTopLayer::createWithMainGame(), 50);
        top_->setDelegate(this);
        top_->setMenuLayerDisPlay();
    }

    void menuClicked(Node& sender) override {
        pressed_.push_back(Tag{sender.tag()});
        // The bar does not open its drop-down by itself. It reports the press, and the owner has
        // to answer with topMenusClicked.
        if (pressed_.back() == Tag::MenuGroup) top_->topMenusClicked();
    }
    void theTimeIsOver() override { ++timeOuts_; }

    // Gives the button's present position, which changes when the entries of the drop-down move
    // up.
    Vec2 placeOf(Tag tag) const { return top_->getMenuItemWithTag(tag)->position(); }

    Ref<GameTopLayer> top_;
    std::vector<Tag> pressed_;
    int timeOuts_ = 0;
};

TEST_F(TopBarTest, TheDropDownsButtonsWorkOnlyWhileItIsOpen) {
    driver().tap(placeOf(Tag::Settings));
    driver().tap(placeOf(Tag::MenuGroup));
    driver().tap(placeOf(Tag::MenuGroup));  // too soon
    driver().wait(1);
    driver().tap(placeOf(Tag::Settings));
    driver().tap(placeOf(Tag::MenuGroup));
    driver().wait(1);
    driver().tap(placeOf(Tag::Settings));
    // Six taps leave three entries. Settings counts once, while the drop-down is open, and the
    // second press of the menu button falls into the opening animation and is dropped.
    EXPECT_THAT(pressed_, ElementsAre(Tag::MenuGroup, Tag::Settings, Tag::MenuGroup));
}

TEST_F(TopBarTest, HidingTheBarClosesADropDownThatIsStillOpening) {
    top_->topMenusClicked();
    // A single frame leaves the opening animation unfinished, so hiding the bar has to cut it
    // short.
    driver().step();
    top_->enableMenuDisplay(false, true);
    top_->enableMenuDisplay(true, true);
    driver().wait(2);
    EXPECT_EQ(top_->getMenuItemWithTag(Tag::RemoveAds)->scale(), 0);
    // The menu button is blocked during the animation. If the interruption skipped the end of it,
    // the button would stay dead.
    EXPECT_TRUE(top_->getMenuItemWithTag(Tag::MenuGroup)->isEnabled());
}

TEST_F(TopBarTest, TheUnlockedBadgeButtonLeavesTheDropDownAndAsksForItsLesson) {
    // The place is noted before the badge button leaves, because Settings is expected to move up
    // into it.
    const Vec2 firstEntry = placeOf(Tag::BadgeCollect);
    setPlayerLevel(7);
    top_->insertMenuWithTag(Tag::BadgeCollect, 0.2f, true);
    driver().wait(0.5f);
    EXPECT_EQ(placeOf(Tag::Settings), firstEntry);

    driver().tap(GameTopLayer::getMenuLocation(Tag::BadgeCollect));
    // One tap gives two reports, and the request for the lesson comes before the press itself.
    EXPECT_THAT(pressed_, ElementsAre(Tag::BadgeTeaching, Tag::BadgeCollect));
}

TEST_F(TopBarTest, ACountPicksItsPlateAndGoesAtZero) {
    const Ref<MenuItem> bag = top_->getMenuItemWithTag(Tag::Backpack);
    const std::size_t bare = bag->children().size();
    // The plate goes by the number of digits: 9 has one, 10 has two and 100 has three.
    for (const auto& [count, plate] : {std::pair{9, "1_bg.png"}, {10, "2_bg.png"}, {100, "3_bg.png"}}) {
        top_->changeBagNewPropNum(count);
        EXPECT_EQ(bag->childByTag<Sprite>(GameTopLayer::kCountBadgeTag)->pictureName(), plate);
    }
    top_->changeBagNewPropNum(0);
    // At zero the badge has to leave the button altogether, so the number of children is back to
    // what it was.
    EXPECT_EQ(bag->children().size(), bare);
    top_->changeBtnFreshNum(Tag::Vip, 3);  // no such button
}

TEST_F(TopBarTest, TheSettingHidesEveryTitle) {
    const auto offer = top_->addChild(Label::create("Offer", "", 10));
    // A button added from outside has to follow the setting as well, so its label is handed over
    // together with it.
    top_->addSpecialBtnToTop(nullptr, offer);
    for (const bool hidden : {true, false}) {
        postNotification(notice::kHomeSettingMenuTitle, Dictionary{{"hidden", StringFromBoolValue(hidden)}});
        for (const char* title : {"Offer", "More", "Bag", "Shop"})
            EXPECT_EQ(driver().sees(title), !hidden) << title;
    }
}

TEST_F(TopBarTest, AnInterruptedLevelUpStillEndsOnTheRightLevelAndFill) {
    top_->updateLevelBoardWithLevel(2, 18, true);
    driver().wait(0.2f);
    // This arrives 0.2 seconds into the animation of the first update. What is left of that
    // animation must not overwrite the later values: 90 at level 2 fills half the bar.
    top_->updateLevelBoardWithLevel(2, 90, false);
    driver().wait(1);
    EXPECT_TRUE(driver().sees("02"));
    EXPECT_FLOAT_EQ(driver().find("rate")->scaleX(), 0.5f);
}

TEST_F(TopBarTest, TheChallengeClockReportsItsEndOnce) {
    // This clock is not added to the battle, so it moves by the calls below alone: 2 to 1, 1 to 0
    // with the report, and a third call that must not report again.
    const auto challenge = GameTopLayer::createWithChallengeGame(2);
    challenge->setDelegate(this);
    for (const int timeOuts : {0, 1, 1}) {
        challenge->upDateTimerBoard();
        EXPECT_EQ(timeOuts_, timeOuts);
    }
}

using NarrowScreenTest = GameTest;

TEST_F(NarrowScreenTest, TheBagStaysWithinReach) {
    // The frame size has to be set before the first call of battle. The fixture for the bars makes
    // that call in SetUp, which is why this test does without it.
    options.frameSize = {1024, 768};
    const Rect bag = battle().find("button_bag")->worldBoundingBox();
    EXPECT_TRUE(Director::shared().visibleRect().contains(bag.at(1, 1)));
    driver().tap("button_bag");
    EXPECT_EQ(driver().probe("popups"), 1);
}

// A missing picture or text fails the test by itself.
TEST_F(TopBarTest, EveryLevelHasABoardThatNamesItsCoins) {
    for (int level = 2; level <= 55; ++level) {
        data().user.setLevel(level);
        const auto board = theBattle().addChild(GameUpgradeLayer::create(nullptr), 60);
        const std::string coins = formatText(" %d coins", levelCoinReward(level));
        EXPECT_THAT(driver().first<Label>()->text(), testing::HasSubstr(coins)) << level;
        EXPECT_EQ(board->info().unlockCode == LevelUnlock::kLuckyBox, level == 46 || level > 53) << level;
        // Each board is removed before the next one comes, so the first label found belongs to the
        // level being checked.
        board->removeFromParent();
    }
    // The reward doubles between level 10 and level 11, so both sides of that step are pinned.
    EXPECT_THAT(
        (std::array{levelCoinReward(10), levelCoinReward(11), levelCoinReward(50), levelCoinReward(99)}),
        ElementsAre(500, 1000, 4000, 5000));
}

}  // namespace
}  // namespace lagoon
