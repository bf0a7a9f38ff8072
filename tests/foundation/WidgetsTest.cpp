/*
 * Plays touches and time against the widgets and checks what they report and what they let
 * through. Each WidgetTest starts with a Floor below the widget under test; it takes whatever
 * touch reaches it, so its counter tells whether the widget swallowed the touch. Buttons count
 * their presses, and delegates record the values they hear. Both counters run on through a test,
 * so expected numbers include the earlier gestures.
 */
#include <gmock/gmock.h>

#include "engine/input/TouchDispatcher.h"
#include "engine/render/RenderTexture.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/widgets/DiamondDisplayLayer.h"
#include "foundation/widgets/GrayImage.h"
#include "foundation/widgets/HXFitSprite.h"
#include "foundation/widgets/KvAnimateLabel.h"
#include "foundation/widgets/KvMenu.h"
#include "foundation/widgets/KvSlider.h"
#include "foundation/widgets/KvSlot.h"
#include "foundation/widgets/KvSwitcher.h"
#include "foundation/widgets/MaskLayer.h"
#include "foundation/widgets/MyMenu.h"
#include "foundation/widgets/StrokeLabel.h"
#include "support/GameTest.h"

namespace lagoon {
namespace {

// Gestures start here and widgets are centred here, so the offsets in the tests are also distances
// from a widget's middle.
constexpr Vec2 kMiddle{284, 160};

/// Stands for whatever lies below a widget.
struct Floor : Layer {
    int touches = 0;
    Floor() { enableTouches(0, Swallow::Yes); }
    // The counter is raised before it is returned, so the result is true and the floor claims each
    // touch that comes to it.
    bool onTouchBegan(const Touch&) override { return ++touches; }
};

class WidgetTest : public GameTest {
protected:
    void SetUp() override { floor = emptyStage().addChild(make<Floor>()); }

    Ref<MenuItem> button() {
        return MenuItem::createWithNodes(Sprite::create(Size{100, 100}), nullptr, nullptr,
                                         [this](MenuItem& item) {
                                             ++presses;
                                             // Asked within the callback, while the press that
                                             // caused it is still the current one.
                                             wasLong = KvMenu::isLongPress(item);
                                         });
    }

    // Presses at the middle, moves through the offsets, holds, and lets go at the last place. Each
    // offset is measured from the middle, not from the one before.
    void slide(std::initializer_list<Vec2> offsets, float holdSeconds = 0.05f) {
        Vec2 finger = kMiddle;
        driver().touchDown(finger);
        for (const Vec2 offset : offsets) driver().touchMove(finger = kMiddle + offset);
        driver().wait(holdSeconds);
        driver().touchUp(finger);
    }

    Ref<Floor> floor;
    int presses = 0;
    bool wasLong = false;
};

TEST_F(WidgetTest, ADelayedMenuHandsAnEarlyDragToWhatLiesBelow) {
    floor->addChild(KvMenu::create({button()}));
    // The limit applies to each axis, not to the distance: (7, 7) is 9.9 away and still a press,
    // while (9, 0) is a drag. The drag goes to the floor without a press, and the last tap shows
    // that the menu recovers.
    slide({{7, 7}});
    EXPECT_EQ(std::pair(presses, floor->touches), std::pair(1, 0));
    slide({{9, 0}});
    EXPECT_EQ(std::pair(presses, floor->touches), std::pair(1, 1));
    slide({});
    EXPECT_EQ(presses, 2);
}

TEST_F(WidgetTest, ALongPressFiresOnceAndIsToldFromATap) {
    floor->addChild(KvMenu::create({button()}, KvMenu::Mode::LongPress));
    slide({}, 2);
    EXPECT_EQ(std::pair(presses, wasLong), std::pair(1, true));
    // Let go after 0.4 s, this is a tap. The further second makes sure that no long press fires
    // late for a touch that is over.
    slide({}, 0.4f);
    driver().wait(1);
    EXPECT_EQ(std::pair(presses, wasLong), std::pair(2, false));
}

TEST_F(WidgetTest, AHeldMenuRepeatsEverFasterUntilTheTouchIsOver) {
    floor->addChild(KvMenu::create({button()}, KvMenu::Mode::Continuous));
    slide({}, 1.04f);
    EXPECT_EQ(presses, 5 + 1);

    presses = 0;
    driver().touchDown(kMiddle);
    driver().wait(4.5f);
    EXPECT_GT(presses, 60);  // At the first rate there would be 40.
    // The touch ends by cancellation here, not by lifting the finger. The count is reset
    // afterwards, so a press in the next second could only come from a repeat that was not
    // stopped.
    TouchDispatcher::shared().cancelAll();
    presses = 0;
    driver().wait(1);
    EXPECT_EQ(presses, 0);
}

TEST_F(WidgetTest, AScrollingMenuTellsATapFromADragAndMindsItsWindow) {
    const auto menu = floor->addChild(MyMenu::create({button()}));
    slide({{4.9f, 4.9f}});
    // Out and back again is still a tap, since the place where the finger lifts decides. A move of
    // 5 along one axis is already a drag, though 4.9 on both is not.
    slide({{20, 0}, {0, 0}});
    EXPECT_EQ(presses, 2);
    slide({{5, 0}});
    // The window does not contain the middle, so the button is deaf there although it is visible.
    menu->setTouchRect({0, 0, 100, 100});
    slide({});
    EXPECT_EQ(presses, 2);
    // All four gestures reached the floor as well: this menu does not swallow touches, whether it
    // presses or not.
    EXPECT_EQ(floor->touches, 4);
}

TEST_F(WidgetTest, AMaskSwallowsOrPassesTheTouchThatRemovesIt) {
    for (const bool swallow : {true, false}) {
        // The mask is also held here, so it outlives its removal and can still be asked for its
        // parent.
        const auto mask = floor->addChild(MaskLayer::create(150, swallow, true));
        slide({});
        EXPECT_EQ(mask->parent(), nullptr);
        EXPECT_EQ(floor->touches, swallow ? 0 : 1);
    }
}

TEST_F(WidgetTest, ASliderFollowsItsThumbAndDropsMovesPastTheEnd) {
    struct : KvSliderDelegate {
        std::vector<float> changes, ends;
        void sliderValueDidChange(KvSlider&, float value) override { changes.push_back(value); }
        void sliderTouchDidEnd(KvSlider&, float value) override { ends.push_back(value); }
    } heard;
    const auto blank = [] { return Sprite::create(Size{120, 10}); };
    const auto slider =
        floor->addChild(KvSlider::create(blank(), blank(), blank(), blank(), {20, 20}), kMiddle);
    // The delegate is set before the value, so the single change recorded below also shows that
    // setValue does not notify.
    slider->setDelegate(&heard);
    slider->setValue(0.5f);

    // A bar of 120 with a thumb of 20 leaves 100 of travel, so 25 to the right of the middle is
    // 0.75. The move to 70 would be 1.2; it is ignored, not cut to 1, and the touch ends with
    // 0.75.
    slide({{25, 0}, {70, 0}});
    EXPECT_THAT(heard.changes, testing::ElementsAre(0.75f));
    EXPECT_THAT(heard.ends, testing::ElementsAre(0.75f));
    // The thumb now covers 15 to 35 right of the middle, so a touch at the middle misses it and
    // falls to the floor.
    slide({});  // The thumb has left the middle.
    EXPECT_EQ(floor->touches, 1);
}

TEST_F(WidgetTest, ASwitchIsThrownByATapOrByADragPastTheMiddle) {
    struct : KvSwitcherDelegate {
        std::vector<bool> states;
        void switcherDidChange(KvSwitcher& switcher) override { states.push_back(switcher.isOn()); }
    } heard;
    const Size track{100, 20};
    floor
        ->addChild(
            KvSwitcher::create(Sprite::create(track), track, Sprite::create(), Sprite::create(), {20, 20}),
            kMiddle)
        ->setDelegate(&heard);

    slide({});
    // Lets the thumb finish its slide before it is touched at its new place.
    driver().wait(0.2f);
    // A track of 100 with a thumb of 20 puts the thumb's centre 40 from the middle when on. Let go
    // at 10 it is still on the same side, so the state stays and nobody is told; at -10 it has
    // crossed.
    const Vec2 onEnd = kMiddle + Vec2{40, 0};
    driver().drag(onEnd, kMiddle + Vec2{10, 0});
    EXPECT_THAT(heard.states, testing::ElementsAre(true));
    driver().drag(onEnd, kMiddle - Vec2{10, 0});
    EXPECT_THAT(heard.states, testing::ElementsAre(true, false));
}

TEST_F(WidgetTest, AReelStopsOnTheChosenPictureWhicheverWayItIsLaidOut) {
    using enum KvSlot::Direction;
    for (const auto direction : {Up, Left, Down, Right}) {
        std::vector<Ref<Node>> pictures;
        for (int i = 0; i < 4; ++i) pictures.push_back(Sprite::create(Size{30, 40}));
        // The third argument chooses the picture by index, so pictures[2] has to rest in the
        // middle for all four directions.
        floor->addChild(KvSlot::create(pictures, direction), kMiddle)->start(5, direction, 2, 0.5f, 0.1f);
        driver().wait(1);
        EXPECT_LT(pictures[2]->worldPosition().distanceTo(kMiddle), 0.01f);
    }
    // A single picture cannot make a reel: the result is null, with one problem logged.
    EXPECT_EQ(KvSlot::create({Sprite::create()}, Up), nullptr);
    EXPECT_EQ(Log::takeProblems().size(), 1u);
}

TEST_F(WidgetTest, ANumberRollsInItsNumberOfFramesAndEndsExactly) {
    const struct {
        int from, to, frames;
    } kRolls[] = {
        {0, 15, 15}, {0, 100, 20}, {0, 101, 26}, {1000, 0, 31}, {-2'000'000'000, 2'000'000'000, 80}};
    for (const auto& roll : kRolls) {
        const auto label = Label::create(StringFromIntValue(roll.from), "Arial", 12);
        floor->addChild(KvAnimateLabel::createAnimateWithLabelTTF(label))->setValue(roll.to);
        int frames = 0;
        // Counts single frames until the final text appears; the limit of 200 ends the loop if it
        // never does.
        for (; frames < 200 && label->text() != StringFromIntValue(roll.to); ++frames) driver().step();
        EXPECT_EQ(frames, roll.frames) << roll.to;
    }
}

TEST_F(WidgetTest, TheDiamondCounterShowsThePostedAmountOrElseTheWallet) {
    floor->addChild(DiamondDisplayLayer::createDiamondLayerWithDiamond(3));
    GameHelper::postUpdateDiamondNote(25);
    // No frame runs between the post and this check, so getValue must give the new amount at once.
    // A post without an amount shows the wallet's 10.
    EXPECT_EQ(driver().first<KvAnimateLabel>()->getValue(), "25");
    GameHelper::postUpdateDiamondNote();
    EXPECT_EQ(driver().first<KvAnimateLabel>()->getValue(), "10");
}

TEST_F(WidgetTest, ATiledPictureKeepsItsEndsAndAGreyOneHasNoColour) {
    const auto imageOf = [](const Ref<Sprite>& sprite) {
        RenderTexture canvas(sprite->contentSize());
        // With its anchor at the corner, the sprite exactly fills a canvas of its own size.
        sprite->setAnchor({});
        canvas.paint(*sprite);
        return canvas.image();
    };
    const auto middleRow = [](const Image& image, int x) {
        const auto first =
            image.pixels.begin() + (image.height / 2 * image.width + x) * Image::kBytesPerPixel;
        return std::vector<int>(first, first + Image::kBytesPerPixel);
    };
    const Image source = imageOf(Sprite::create("use_bg.png"));
    // 175 points are 350 pixels. The columns compared lie 3 pixels in from either end, inside the
    // insets, where the picture must be unaltered; in between, each pixel must be opaque, so no
    // gap shows between tiles.
    const Image tiled = imageOf(HXFitSprite::create("use_bg.png", HorizontalInsets{10, 10}, 175));
    ASSERT_EQ(tiled.width, 350);
    EXPECT_EQ(middleRow(tiled, 3), middleRow(source, 3));
    EXPECT_EQ(middleRow(tiled, tiled.width - 4), middleRow(source, source.width - 4));
    for (int x = 20; x < tiled.width - 20; ++x) ASSERT_EQ(middleRow(tiled, x)[3], kOpaque) << x;
    // The two insets need 10 + 10 = 20 points, so a request for 15 is widened to 20.
    EXPECT_EQ(HXFitSprite::create("use_bg.png", HorizontalInsets{10, 10}, 15)->width(), 20);

    const std::vector<int> gray = middleRow(imageOf(GrayImage::create("use_bg.png")), 40);
    EXPECT_THAT(gray, testing::ElementsAre(testing::Gt(100), gray[0], gray[0], kOpaque));
}

TEST_F(WidgetTest, AStretchedPictureKeepsTheSideThatItsModeDoesNotStretch) {
    using Mode = HXFitSprite::Mode;
    const Size own = Sprite::create("use_bg.png")->contentSize();
    const auto sized = [](Mode mode, Size size, bool keepFrameWidth = false) {
        return HXFitSprite::createScaleSprite(mode, "use_bg.png", {10, 10, 0, 0}, size, keepFrameWidth)
            ->contentSize();
    };
    // The 999 belongs to the direction that is not stretched and is ignored. With keepFrameWidth a
    // width of 1 gives way to the picture's own, while BothWays takes even sizes smaller than the
    // insets.
    EXPECT_EQ(sized(Mode::Sideways, {200, 999}), Size(200, own.height));
    EXPECT_EQ(sized(Mode::Upwards, {999, 90}), Size(own.width, 90));
    EXPECT_EQ(sized(Mode::Sideways, {1, 999}, true), own);
    EXPECT_EQ(sized(Mode::BothWays, {5, 6}), Size(5, 6));

    // An outline of two points on every side, drawn into a picture of its own.
    const auto label = Label::create("Lagoon", "Arial", 14);
    const Size plain = label->contentSize();
    EXPECT_EQ(StrokeLabel::create(label, color::kBlack, color::kYellow, 2)->contentSize(),
              Size(plain.width + 4, plain.height + 4));
}

TEST(KvEaseController, EasesInAndOutAndEndsAtOne) {
    KvEaseController ease(1, KvEaseController::Type::InOut);
    // The curve is cubic: 4 * 0.25^3 = 0.0625 in the first half and 1 - 4 * 0.25^3 = 0.9375 in the
    // second. Each update adds its time to the last, and one past the end stays at 1.
    for (const float expected : {0.0625f, 0.5f, 0.9375f, 1.0f, 1.0f})
        EXPECT_FLOAT_EQ(ease.update(0.25f), expected);
    // A duration of zero is complete at the first update.
    EXPECT_EQ(KvEaseController(0, KvEaseController::Type::Out).update(0.01f), 1);
}

}  // namespace
}  // namespace lagoon
