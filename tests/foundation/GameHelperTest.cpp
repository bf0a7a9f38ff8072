/*
 * Drives the GameHelper functions on a staged game and checks what they leave behind: positions,
 * sounds, pictures, nodes on the stage, files and log entries. Fixture tests set their options
 * first, then call emptyStage() or driver(), and move time on by waiting, so the waits within a
 * test add up. Log::takeProblems() serves as a second result, showing whether a call complained.
 * Nodes are often held by WeakRef, so that a check can tell whether they have been destroyed and
 * not merely hidden.
 */
#include <array>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "engine/render/RenderTexture.h"
#include "foundation/codes/PropType.h"
#include "foundation/codes/WeaponCode.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/widgets/MaskLayer.h"
#include "support/GameTest.h"

namespace lagoon {
namespace {

using GameHelperTest = GameTest;

TEST_F(GameHelperTest, LayoutHugsTheVisibleAreaOfACroppedScreen) {
    // The frame size is set before the stage is built. At 4:3 the sides of the design are cut off,
    // which the assertion on minX() confirms; without a crop, the corners of the design and of the
    // visible area would coincide and the checks below would prove little.
    options.frameSize = {1024, 768};
    emptyStage();
    const Rect visible = Director::shared().visibleRect();
    ASSERT_GT(visible.minX(), 0);

    // Positions are given in pixels of a 960 by 640 design with y running down, two pixels to a
    // point. Type 0 keeps the design's own place, 480 by 320 points about the centre, so its top
    // left lies at (-240, 160) from there. The other types used here hang on an edge or corner of
    // the visible area: 20 pixels in from the top left become (10, -10) points.
    EXPECT_EQ(GameHelper::myPos(0, 0), visible.center() + Vec2(-240, 160));
    EXPECT_EQ(GameHelper::myPos(1, 20, 20), visible.at(0, 1) + Vec2(10, -10));
    EXPECT_EQ(GameHelper::myPos(9, 960, 640), GameHelper::getReferencePoint(ReferencePointType::BottomRight));
    EXPECT_EQ(GameHelper::myPos(2, 480, 0), GameHelper::getReferencePoint(ReferencePointType::TopCenter));
    // The result is the distance to the bottom right corner, still in pixels: 960 - 960 = 0 across
    // and 640 - 0 = 640 up.
    EXPECT_EQ(GameHelper::posConvert({960, 0}, 9), Vec2(0, 640));
    EXPECT_EQ(GameHelper::getReferencePoint(ReferencePointType{10}), visible.origin);

    // The value 10 has no reference point of its own: myPos gives the zero vector,
    // getReferencePoint above the visible origin, and the two calls together log a single problem.
    EXPECT_EQ(GameHelper::myPos(10, 5, 5), Vec2());
    EXPECT_EQ(Log::takeProblems().size(), 1u);

    // The portraits' folder goes first among the search paths; the picture set stays as it was at launch.
    GameHelper::getUserAvatarSavePath();
    EXPECT_EQ(GameHelper::myPos(0, 0), visible.center() + Vec2(-240, 160));
    EXPECT_EQ(GameHelper::charMapLegnth(26, 14, 7), 14);
}

// A swipe to the left has a negative distance and gives step 1, one to the right gives -1. Over 9
// seconds only the distance counts, and 50.9 is still too short. A shorter swipe must be quick: 30
// in 0.3 s is 100 a second and turns, 30 in 1 s does not. 25 is too short at whatever speed, and a
// duration of zero must count as quick.
TEST(GameHelper, ASwipeTurnsThePageByDistanceOrSpeed) {
    const struct {
        float distance;
        double seconds;
        int step;
    } kSwipes[] = {{-51, 9, 1}, {-50.9f, 9, 0}, {30, 0.3, -1}, {30, 1, 0}, {25, 0.01, 0}, {-26, 0, 1}};
    for (const auto& swipe : kSwipes) {
        EXPECT_EQ(GameHelper::checkIfCanChangePage({}, {swipe.distance, 0}, 0, swipe.seconds), swipe.step)
            << swipe.distance;
    }
}

TEST_F(GameHelperTest, EnglishPicturesGetTheirSuffixBeforeTheFirstDot) {
    emptyStage();
    EXPECT_EQ(GameHelper::localize("game_title_cn.png"), "game_title_en.png");
    // Only the part before the first dot is changed, so the second "_cn" survives. A name with
    // neither dot nor suffix simply gets "_en" added.
    EXPECT_EQ(GameHelper::localize("a_cn.b_cn.png"), "a_en.b_cn.png");
    EXPECT_EQ(GameHelper::localize("logo"), "logo_en");
    EXPECT_EQ(GameHelper::getStringByKey("button_label_yes"), "Yes");
    // An unknown key comes back as its own text, and this is the one problem logged in the test.
    EXPECT_EQ(GameHelper::getStringByKey("no such key"), "no such key");
    EXPECT_EQ(Log::takeProblems().size(), 1u);
}

TEST_F(GameHelperTest, ATrackFadesOutBeforeTheNextFadesInToThePlayersVolume) {
    emptyStage();
    GameHelper::setMusicVolume(0.8f);
    GameHelper::playBackgroudMusic(BackgroundMusicType::Battle);
    // Three seconds let the first track reach its full volume, so that the next change starts from
    // a known state.
    driver().wait(3);
    EXPECT_EQ(GameHelper::getMusicVolume(), 0.8f);

    GameHelper::playBackgroudMusic(BackgroundMusicType::Menu);
    // After 0.1 s the old track is still playing, but more quietly: the switch waits for the end
    // of the fade. A second later the new track is back at the player's 0.8, not at the level
    // where the fade left off.
    driver().wait(0.1f);
    EXPECT_EQ(Audio::currentMusic(), "main_music.mp3");
    EXPECT_LT(GameHelper::getMusicVolume(), 0.8f);
    driver().wait(1);
    EXPECT_EQ(Audio::currentMusic(), "start_and_sub_ui.mp3");
    EXPECT_EQ(GameHelper::getMusicVolume(), 0.8f);

    // With the volume at zero there is nothing to fade, so the new track is current without any
    // wait. The later check makes sure that no fade-in raises the volume of a muted game.
    GameHelper::setMusicVolume(0);
    GameHelper::playBackgroudMusic(BackgroundMusicType::Challenge);
    EXPECT_EQ(Audio::currentMusic(), "challenge_music.mp3");
    driver().wait(1);
    EXPECT_EQ(GameHelper::getMusicVolume(), 0);
}

TEST_F(GameHelperTest, EverySoundAndCannonIconThatItNamesIsShipped) {
    emptyStage();
    // The calls return nothing to check, so a sound that cannot be found has to show up as a
    // logged problem. The log is therefore read once, after all of them.
    for (int type = 1; type <= 11; ++type) GameHelper::playCannonSound(CannonSoundType{type});
    for (const int amount : {1, 100}) {
        GameHelper::playCaptureSound(amount);
        GameHelper::playCoinsSound(amount);
    }
    GameHelper::playLevelUp();
    GameHelper::playLowCoinSound();
    GameHelper::playButtonSound();
    EXPECT_THAT(Log::takeProblems(), testing::IsEmpty());

    // The frame sheets are loaded before an icon is asked for. WeaponCode::None has no icon and
    // gives null, which callers must expect.
    GameHelper::addFrameCacheWithNames({"cannons", "cannonHD"});
    EXPECT_NE(GameHelper::getNewWeaponSprWithCode(WeaponCode::Basic), nullptr);
    EXPECT_EQ(GameHelper::getNewWeaponSprWithCode(WeaponCode::None), nullptr);
}

TEST_F(GameHelperTest, AMessageReplacesTheLastAndGoesOnATouchOrInTime) {
    emptyStage();
    GameHelper::showMessage("first");
    // A duration of 0 means no time limit: the message is still there after 5 seconds and goes
    // only on a touch. The tap lands near a corner, so the touch need not hit the board itself.
    GameHelper::showMessage("second", 0);
    driver().wait(5);
    EXPECT_FALSE(driver().sees("first"));
    EXPECT_TRUE(driver().sees("second"));
    driver().tap(Vec2{10, 10});
    EXPECT_FALSE(driver().sees("second"));

    // A short text's board is fitted to its length in bytes; a longer one takes the full text width.
    for (const auto& [bytes, width] : {std::pair{30, 6 * 30 + 35}, std::pair{40, 215 + 35}}) {
        // 30 bytes give 6 * 30 + 35 = 215. 40 bytes would need 6 * 40 = 240 for the text, more
        // than the full 215, so the board is 215 + 35 = 250 wide. Each message replaces the last,
        // which is why the first NineSlice is the current board.
        GameHelper::showMessage(std::string(bytes, 'w'), 0);
        EXPECT_EQ(driver().first<NineSlice>()->width(), width) << bytes;
    }
    GameHelper::hideMessage();

    // Asking twice for the loading indicator must leave one mask, not two. The last argument of
    // showMessage delays it by 2 seconds, so the checks fall before it at 1 s, during it at 2.5 s
    // and after its one second of display at 4 s.
    GameHelper::showLoading(true, true);
    GameHelper::showLoading(true, true);
    GameHelper::showMessage("later", 1, TextAlignment::Center, false, true, 2);
    driver().wait(1);
    EXPECT_EQ(driver().all<MaskLayer>().size(), 1u);
    driver().wait(1.5f);
    EXPECT_TRUE(driver().sees("later"));
    // In going it takes the loading indicator with it.
    driver().wait(1.5f);
    EXPECT_TRUE(driver().all<MaskLayer>().empty());
}

TEST_F(GameHelperTest, ATextBoxRemovesItselfAndDiesUnlessItIsToStay) {
    Scene& scene = emptyStage();
    // The boxes are kept only as weak references, so the scene alone owns them and expired() means
    // that they were really destroyed.
    const WeakRef<Node> passing =
        scene.addChild(GameHelper::showBlackWithArrow("a", 0, 12, GameHelper::ArrowSide::Below, true));
    const WeakRef<Node> staying = scene.addChild(GameHelper::showBlackMessageWithStr("b", 0, 0, 0));
    const WeakRef<Node> timed = scene.addChild(GameHelper::showBlackMessage("c", 1));
    // The waits add up to 1.3, 1.9 and 6 seconds. The box timed for one second is still fully
    // opaque at 1.3 and gone by 1.9; the one with the arrow is gone by 6, while the one given no
    // time stays opaque.
    driver().wait(1.3f);
    ASSERT_FALSE(timed.expired());
    EXPECT_EQ(timed.lock()->opacity(), kOpaque);
    driver().wait(0.6f);
    EXPECT_TRUE(timed.expired());
    driver().wait(4.1f);
    EXPECT_TRUE(passing.expired());
    ASSERT_FALSE(staying.expired());
    EXPECT_EQ(staying.lock()->opacity(), kOpaque);
}

TEST_F(GameHelperTest, TheTeachingMaskIsClearAndTappableAtItsHole) {
    Scene& scene = emptyStage();
    // A white layer lies under the mask, so the brightness of a pixel tells directly how much the
    // mask darkens it.
    scene.addChild(make<ColorLayer>(color::kWhite, kOpaque));
    const Vec2 hole{100, 250};
    std::string taps;
    scene.addChild(GameHelper::blackMaskWithPositionAndMenuSelect(
        Sprite::create("use_bg.png"), hole, [&] { taps += "mask "; }, [&] { taps += "hole "; }));
    driver().wait(1);

    const Image screen = Director::shared().screenshot();
    // Reads the first colour byte of the pixel under a stage point. One channel is enough, since
    // black over white gives only greys.
    const auto brightness = [&](Vec2 point) {
        const Vec2 pixel = Director::shared().worldToFrame(point);
        return screen
            .pixels[(std::lround(pixel.y) * screen.width + std::lround(pixel.x)) * Image::kBytesPerPixel];
    };
    EXPECT_EQ(brightness(hole), 255);
    // Black at opacity 180 over white leaves 255 - 180 = 75; the tolerance of 2 allows for
    // rounding in blending.
    EXPECT_NEAR(brightness({100, 70}), 255 - 180, 2);

    driver().tap(hole);
    driver().tap(Vec2{400, 50});
    EXPECT_EQ(taps, "hole mask ");
}

TEST_F(GameHelperTest, FrameAnimationsPlayTheirLoopsAndAFadeIsNeverInstant) {
    Scene& scene = emptyStage();
    GameHelper::addFrameCacheWithNames({"cannons"});
    const auto flash = [&](int loops) {
        const auto bolt = scene.addChild(Sprite::create("shandian_1.png"));
        bolt->run(GameHelper::frameAction("shandian_", 3, 0.1f, loops));
        return bolt;
    };
    const Ref<Sprite> forever = flash(0);
    const Ref<Sprite> twice = flash(2);
    // Checks fall in the middle of a 0.1 s frame, away from the moment of change. At 0.45 s four
    // frames have passed, and 4 mod 3 = 1 is the second picture.
    driver().wait(0.45f);
    EXPECT_EQ(forever->pictureName(), "shandian_2.png");
    EXPECT_EQ(twice->pictureName(), "shandian_2.png");
    driver().wait(0.4f);
    EXPECT_EQ(forever->pictureName(), "shandian_3.png");
    EXPECT_EQ(twice->pictureName(), "shandian_3.png");
    // At 1.05 s the endless animation has passed ten frames, and 10 mod 3 = 1 is again the second
    // picture. The one with two loops ended at 0.6 s, keeps its last picture and has no action
    // left.
    driver().wait(0.2f);
    EXPECT_EQ(forever->pictureName(), "shandian_2.png");
    EXPECT_EQ(twice->pictureName(), "shandian_3.png");
    EXPECT_EQ(twice->actionCount(), 0);

    const auto faded = scene.addChild(make<Sprite>());
    // A negative duration is raised to a short positive one: the node is still visible after 0.05
    // s and fully faded by 0.15 s.
    GameHelper::fadeNode(faded.get(), -5, 0, false, false);
    driver().wait(0.05f);
    EXPECT_GT(faded->opacity(), 0);
    driver().wait(0.1f);
    EXPECT_EQ(faded->opacity(), 0);
}

TEST_F(GameHelperTest, ButtonsChangeTogetherAndALockShakesAndDrops) {
    Scene& scene = emptyStage();
    const auto button = [] { return GameHelper::menuItemWithName("use_bg.png", "use_bg_cli.png", "", {}); };
    const std::vector<Ref<MenuItem>> items{button(), button(), button()};
    const auto states = [&] {
        std::string text;
        for (const Ref<MenuItem>& item : items) text += item->isEnabled() ? '1' : '0';
        return text;
    };
    GameHelper::changeBtnStatus(items, false);
    // The named item gets the last argument and the others get the second, so one call can leave a
    // single button on or off among the rest.
    GameHelper::changeBtnStatus(items, true, items[1].get(), false);
    EXPECT_EQ(states(), "101");
    GameHelper::changeBtnStatus(items, false, items[1].get(), true);
    EXPECT_EQ(states(), "010");

    // Gives the item's width relative to its picture, the picture's own scale, and whether the
    // item uses the picture directly as its normal image.
    const auto scaled = [](float scaleX, bool scalePictures) {
        const Ref<Node> picture = Sprite::create("use_bg.png");
        const Ref<MenuItem> item =
            GameHelper::menuItemWithSprite(picture, nullptr, nullptr, {}, scaleX, 1, scalePictures);
        return std::tuple{item->width() / picture->width(), picture->scaleX(),
                          item->normalImage() == picture};
    };
    EXPECT_EQ(scaled(1, true), std::tuple(1.0f, 1.0f, true));
    // With scalePictures off, only the item grows and the picture keeps its scale. With it on, the
    // picture is stretched and the item's reported width stays at 1. In both cases the normal
    // image is no longer the picture itself, unlike at scale 1.
    EXPECT_EQ(scaled(2, false), std::tuple(2.0f, 1.0f, false));
    EXPECT_EQ(scaled(2, true), std::tuple(1.0f, 2.0f, false));

    // Three shakes of 0.4 s after the delay, then a drop of 0.2 s.
    const WeakRef<Node> lock = scene.addChild(Sprite::create("use_bg.png"), {100, 100});
    GameHelper::lockSpriteActionWithSprite(*lock.lock(), 0.5f);
    // The delay and shakes end at 0.5 + 3 * 0.4 = 1.7 s and the drop at 1.9 s. So 1.8 s catches
    // the lock halfway down, and by 2 s it has removed itself.
    driver().wait(1.8f);
    ASSERT_FALSE(lock.expired());
    EXPECT_LT(lock.lock()->position().y, 100);
    driver().wait(0.2f);
    EXPECT_TRUE(lock.expired());
}

TEST(GameHelper, ATemporaryCannonPropStandsForItsWeapon) {
    // Numbers without a temporary cannon, such as 8, 14, 17 and 19, fall back to the basic weapon
    // instead of failing.
    const std::pair<int, WeaponCode> kProps[] = {
        {9, WeaponCode::Cerberus}, {10, WeaponCode::Boomerang},   {11, WeaponCode::Venom},
        {12, WeaponCode::Killer},  {13, WeaponCode::Ink},         {14, WeaponCode::Basic},
        {17, WeaponCode::Basic},   {18, WeaponCode::Thunderbolt}, {19, WeaponCode::Basic},
        {8, WeaponCode::Basic},
    };
    for (const auto& [prop, weapon] : kProps)
        EXPECT_EQ(GameHelper::getWeaponTypeWithPropType(PropType{prop}), weapon) << prop;
}

/// The painted area of a label, in pixels from the top left: its left, top, right and bottom edges.
std::array<int, 4> inkOf(const Ref<Label>& label) {
    RenderTexture canvas({200, 60});
    label->setPosition({100, 30});
    canvas.paint(*label);
    const Image image = canvas.image();
    // The edges start out inverted, so the first painted pixel sets all four. A canvas with no
    // paint keeps right < left.
    std::array<int, 4> edges{image.width, image.height, -1, -1};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The fourth byte of a pixel is its alpha; any value above zero counts as painted, so
            // soft glyph edges are included.
            if (image.pixels[(y * image.width + x) * Image::kBytesPerPixel + 3] == 0) continue;
            edges = {std::min(edges[0], x), std::min(edges[1], y), std::max(edges[2], x),
                     std::max(edges[3], y)};
        }
    }
    return edges;
}

TEST_F(GameHelperTest, AnOutlineLiesOnePointRoundItsLabelAtTheLabelsOwnSize) {
    emptyStage();
    constexpr Size kBox{150, 0};
    const auto plain = inkOf(Label::create("Lagoon 42", "Arial", 14, kBox, TextAlignment::Center));
    const auto boxed = inkOf(GameHelper::createLabel("Lagoon 42", "Arial", 14, kBox, TextAlignment::Center));
    const auto natural = inkOf(Label::create("Lagoon 42", "Arial", 14));
    const auto rightOnly =
        inkOf(GameHelper::createLabel("Lagoon 42", "Arial", 14, color::kWhite, color::kBlack, 1));

    // A point is two pixels; the copies stand at (0, 1), (0, -1), (1, 0) and (1, -1).
    const int pixelsPerPoint = static_cast<int>(Director::shared().contentScale());
    // Rules out an empty drawing, whose edges would make the comparisons below meaningless.
    ASSERT_GE(plain[2], plain[0]);
    // All labels are painted at the same spot, so an unmoved left edge shows that the outline did
    // not shift the text. No copy stands to the left, hence growth only at the right, top and
    // bottom. Image rows run downwards, so the top edge gets smaller.
    EXPECT_EQ(boxed[0], plain[0]);
    EXPECT_EQ(boxed[2], plain[2] + pixelsPerPoint);
    EXPECT_EQ(boxed[1], plain[1] - pixelsPerPoint);
    EXPECT_EQ(boxed[3], plain[3] + pixelsPerPoint);

    EXPECT_EQ(rightOnly[0], natural[0]);
    EXPECT_EQ(rightOnly[2], natural[2] + pixelsPerPoint);
    EXPECT_EQ(rightOnly[3], natural[3]);
}

TEST_F(GameHelperTest, AmountsPickTheirPictureByBand) {
    emptyStage();
    const auto picture = [](int amount, bool coins) {
        return std::string(GameHelper::getCoinIcon(amount, false, 0, coins)->pictureName());
    };
    // The upper bound of a band belongs to it: 200 coins still show the 200 picture and 201 the
    // next one. The last argument chooses between coins and diamonds, whose bands differ.
    EXPECT_EQ(picture(200, true), "200coi_bg.png");
    EXPECT_EQ(picture(201, true), "1000coi_bg.png");
    EXPECT_EQ(picture(10001, true), "50000coi_bg.png");
    EXPECT_EQ(picture(49, false), "adward_1diabg.png");
    EXPECT_EQ(picture(100, false), "adward_10diabg.png");
}

TEST_F(GameHelperTest, ADownloadCannotNameAFileOutsideOurFolder) {
    driver();
    Owner listener;
    std::vector<std::string> announced;
    listener.observe("got", [&](const Value& path) { announced.push_back(path.text()); });

    using namespace std::string_view_literals;
    // The string_view literals keep the zero byte inside the fourth name; a plain C string would
    // end there and pass as "a". Status and body are good for every name, so only the name can
    // cause a refusal.
    for (const auto stem : {"../escape"sv, "a/b"sv, "a\\b"sv, "a\0b"sv, ""sv, "goods7"sv}) {
        GameHelper::onHttpRequestCompleted({.status = 200, .body = "bytes"}, "got", stem);
    }
    // A refused name is not announced at all, so listeners hear of the one accepted file only,
    // with its full path and the added ending.
    ASSERT_THAT(announced, testing::ElementsAre(Files::writableDirectory() + "goods7.png"));
    EXPECT_EQ(Files::read(announced.front()), "bytes");
}

TEST_F(GameHelperTest, TheClockIsComparedByTheMinuteAndTheDay) {
    // The clock starts one second before the half hour, so the jump shows that the comparison
    // turns true exactly at 11:30:00.
    options.clock =
        Clock::fromLocal({.year = 2026, .month = 1, .day = 14, .hour = 11, .minute = 29, .second = 59});
    driver();
    EXPECT_FALSE(GameHelper::compareWithTime(11, 30));
    driver().jumpClock(1);
    EXPECT_TRUE(GameHelper::compareWithTime(11, 30));
    // Months count from 0, so 0 is January and 11 December. The day must be past: on 14 January
    // the 13th gives true, the 14th itself false, and 31 December counts as still to come.
    EXPECT_TRUE(GameHelper::compareWithDate(0, 13));
    EXPECT_FALSE(GameHelper::compareWithDate(0, 14));
    EXPECT_FALSE(GameHelper::compareWithDate(11, 31));
}

}  // namespace
}  // namespace lagoon
