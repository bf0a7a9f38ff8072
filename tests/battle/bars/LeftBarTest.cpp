/*
 * Drives the boards that count down a prop's seconds or shots. A board starts counting once it is
 * enabled: updateBoard takes the time passed and ticks the seconds, and updateNumberWithType takes
 * away shots. Both report to the owner, and a board that reaches zero is removed. The tests call
 * these methods by hand, which makes the moment of each tick exact.
 */
#include "battle/BarsTest.h"
#include "battle/bars/GameLeftLayer.h"

namespace lagoon {
namespace {

struct MockOwner : GameLeftLayerDelegate {
    MOCK_METHOD(void, leftLayerBoardUpdated, (PropType, int, bool), (override));
    MOCK_METHOD(void, unloadPropWithType, (PropType, int, bool), (override));
};

class LeftBarTest : public BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        bar_ = theBattle().addChild(GameLeftLayer::creatMainGameLeft());
        bar_->setDelegate(&owner_);
    }

    // A strict mock fails on any report that a test has not announced, so the tests also prove
    // that nothing else is sent.
    testing::StrictMock<MockOwner> owner_;
    Ref<GameLeftLayer> bar_;
};

TEST_F(LeftBarTest, OnlyEnabledTimersTickAndTheNextBoardMovesUp) {
    bar_->addBoardWithNumber(3, PropType::Pause, true);
    bar_->addBoardWithNumber(60, PropType::RapidFire, false);
    bar_->enableBoard(PropType::Pause);
    const Vec2 top = bar_->boardOf(PropType::Pause)->position();

    testing::InSequence inOrder;
    for (const int left : {2, 1, 0}) EXPECT_CALL(owner_, leftLayerBoardUpdated(PropType::Pause, left, true));
    // Of the 2.5 seconds this call uses one and keeps 1.5. The call with 0 uses another and leaves
    // 0.5, and 0.4 brings that to 0.9, too little for a tick. The last 0.2 makes 1.1, so the board
    // ends there.
    bar_->updateBoard(2.5f);  // one tick a frame, and the rest is kept
    bar_->updateBoard(0);
    bar_->updateBoard(0.4f);
    EXPECT_NE(bar_->boardOf(PropType::Pause), nullptr);
    bar_->updateBoard(0.2f);
    EXPECT_EQ(bar_->boardOf(PropType::Pause), nullptr);

    // The lower board needs a moment to slide up into the free place.
    driver().wait(0.4f);
    EXPECT_EQ(bar_->boardOf(PropType::RapidFire)->position(), top);
    EXPECT_EQ(bar_->boardOf(PropType::RapidFire)->getNumberLeft(), 60);
}

TEST_F(LeftBarTest, ShotsRunOutOnce) {
    bar_->addBoardWithNumber(5, PropType::Laser, false);
    bar_->enableBoard(PropType::Laser);
    // A board of shots ignores the time: a tick would be an unannounced report and would spoil the
    // 5 - 3 = 2 below.
    bar_->updateBoard(1);
    bar_->updateNumberWithType(PropType::Laser, 3);
    EXPECT_TRUE(driver().sees("002"));

    // The second volley asks for 3 shots with 2 left, and the report says 0, not -1. The third
    // finds no board and must stay silent.
    EXPECT_CALL(owner_, unloadPropWithType(PropType::Laser, 0, false));
    bar_->updateNumberWithType(PropType::Laser, 3);
    bar_->updateNumberWithType(PropType::Laser, 3);
}

TEST_F(LeftBarTest, APropLoadedAsItsBoardEndsGetsANewOne) {
    bar_->addBoardWithNumber(1, PropType::Sword, false);
    bar_->enableBoard(PropType::Sword);
    // The owner may load the same prop again while it is being told of the end. Clearing the old
    // board must not take the new one with it, though both have the same type.
    EXPECT_CALL(owner_, leftLayerBoardUpdated).WillOnce([&] {
        bar_->addBoardWithNumber(20, PropType::Sword, false);
    });
    bar_->updateBoard(1);
    ASSERT_NE(bar_->boardOf(PropType::Sword), nullptr);
    EXPECT_EQ(bar_->boardOf(PropType::Sword)->getNumberLeft(), 20);
}

TEST_F(LeftBarTest, EveryKindHasAnIconAndNonsenseHasNoBoard) {
    for (int code = 0; code < kPropTypeCount; ++code) {
        EXPECT_NE(ProCountBoard::create(1, PropType{code}, false), nullptr);
    }
    EXPECT_NE(ProCountBoard::create(120, kCandyCannonBoard, false), nullptr);
    EXPECT_EQ(ProCountBoard::create(1, PropType{29}, false), nullptr);
    EXPECT_EQ(ProCountBoard::create(-1, PropType::Laser, false), nullptr);
    EXPECT_EQ(ProCountBoard::timeStringWithSeconds(125), "bcfgabclm");
}

}  // namespace
}  // namespace lagoon
