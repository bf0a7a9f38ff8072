/*
 * Builds small scenes in the real engine and reads pixels back, so that layering, clipping,
 * fading, batching and picture loading are judged by what reaches the screen. The fixture writes
 * one picture, red on the left and blue on the right, whose 40 x 20 pixels are 20 x 10 points at
 * the content scale of 2. Reading a colour draws the scene anew, so a changed node can be checked
 * without stepping a frame, and the renderer's call count is read after such a drawing. A test
 * that provokes problems must take them from the log, or the base fixture's tear-down fails it.
 */
#include "engine/EngineTest.h"
#include "engine/io/ImageFile.h"
#include "engine/io/TextureArchive.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ParticleSystem.h"

namespace engine {
namespace {

using namespace color;

class Drawing : public EngineTest {
protected:
    // The base constructor has already made the writable directory the search path, which is why
    // the tests can ask for this picture by its bare name.
    Drawing() { writePicture("halves.png", 40, 20, kRed, kBlue); }

    // A sheet of one frame: the blue half of the picture, trimmed out of a source 30 points wide.
    void writeSheet(const std::string& name = "sheet", const std::string& frameName = "blue.png") {
        const Image image = *ImageFile::decode(*Files::read("halves.png"));
        Files::write(Files::writableDirectory() + name + ".pvr.ccz",
                     TextureArchive::pack(image, {0, 0, 7, 0}));
        // This matches the 7 in the key the archive was packed with, so the sheet can be read
        // back. A test that wants a wrong key has to set it after this call, which would otherwise
        // overwrite it.
        Textures::setArchiveKeyPart(2, 7);
        std::string frame;
        // These are pixels, two to a point. The 20 pixels of blue stand 40 pixels into a source 60
        // wide, so the sprite measures 30 x 10 points, blank from 0 to 20 and blue from 20 to 30.
        for (const auto& [key, pixels] : {std::pair{"x", 20},
                                          {"y", 0},
                                          {"width", 20},
                                          {"height", 20},
                                          {"left", 40},
                                          {"top", 0},
                                          {"sourceWidth", 60},
                                          {"sourceHeight", 20}}) {
            frame += formatText("<key>%s</key><integer>%d</integer>", key, pixels);
        }
        Files::write(Files::writableDirectory() + name + ".plist",
                     "<plist><dict><key>texture</key><string>" + name +
                         ".pvr.ccz</string><key>frames</key><dict><key>" + frameName + "</key><dict>" +
                         frame + "</dict></dict></dict></plist>");
    }

    // The bounds of all that is not black.
    Rect inkedArea() {
        const Image image = Director::shared().screenshot();
        // With nothing drawn, low stays infinite and the rectangle means nothing, so there must be
        // ink on the screen before this is called.
        Vec2 low{INFINITY, INFINITY};
        Vec2 high;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // Only the red channel is looked at, so the ink must have red in it. Values under
                // 64 count as ground, which leaves out the faintest edges of smoothed glyphs.
                if (image.pixel(x, y)[0] < 64) continue;
                // Frame rows run downward and world heights upward, so the extremes are taken on
                // both axes after the conversion.
                const Vec2 point = Director::shared().frameToWorld({x, y});
                low = {std::min(low.x, point.x), std::min(low.y, point.y)};
                high = {std::max(high.x, point.x), std::max(high.y, point.y)};
            }
        }
        return {low, Size{high.x - low.x, high.y - low.y}};
    }
};

// The four boxes share their lower-left corner and differ in width, so each shows only where the
// ones above it end: green to 5, white to 10, red to 20, and the blue one at depth -1 from there
// to 30.
TEST_F(Drawing, NegativeDepthIsBehindTheParentAndEqualDepthDrawsInOrder) {
    const Ref<Node> parent = scene->addChild(box({20, 10}, kRed));
    parent->addChild(box({30, 10}, kBlue), -1);
    parent->addChild(box({10, 10}, kWhite));
    parent->addChild(box({5, 10}, kGreen));
    EXPECT_THAT((std::array{colorAt({2, 5}), colorAt({7, 5}), colorAt({15, 5}), colorAt({25, 5})}),
                testing::ElementsAre(kGreen, kWhite, kRed, kBlue));
}

TEST_F(Drawing, OnlyMenusAndTheirItemsPassOpacityOn) {
    const Ref<Node> parent = scene->addChild(box({10, 10}));
    parent->addChild(box({10, 10}), {20, 0});
    parent->setOpacity(0);
    const Ref<MenuItem> item =
        addButton(*scene, MenuItem::createWithNodes(box({10, 10}), {}, {}, {}), {50, 5});
    // Both factors apply to the item's picture: 255 * (128 / 255) * (128 / 255) is about 64. An
    // item that ignored its menu would show 128.
    item->setOpacity(128);
    item->parent()->setOpacity(128);
    EXPECT_EQ(colorAt({5, 5}), kBlack);
    EXPECT_EQ(colorAt({25, 5}), kWhite);
    EXPECT_NEAR(colorAt({50, 5}).red, 64, 1);
}

TEST_F(Drawing, ColourPassesOnlyFromMenusWhileVisibilityScaleAndRotationPassToAll) {
    const Ref<Node> parent = scene->addChild(box({10, 10}));
    parent->addChild(box({10, 10}), {20, 0});
    parent->setColor(kRed);
    const Ref<MenuItem> item =
        addButton(*scene, MenuItem::createWithNodes(box({10, 10}), {}, {}, {}), {50, 5});
    item->parent()->setColor(kBlue);
    EXPECT_THAT((std::array{colorAt({5, 5}), colorAt({25, 5}), colorAt({50, 5})}),
                testing::ElementsAre(kRed, kWhite, kBlue));

    // Scaled by 2, the box is 20 x 10; turned clockwise about (100, 50), it covers x from 100 to
    // 110 and y from 30 to 50. That takes in (105, 40) but not (115, 45).
    const Ref<Node> turned = scene->addChild(make<Node>(), {100, 50});
    turned->addChild(box({10, 5}, kGreen));
    turned->setScale(2);
    turned->setRotation(90);
    EXPECT_EQ(colorAt({105, 40}), kGreen);
    EXPECT_EQ(colorAt({115, 45}), kBlack);
    turned->setVisible(false);
    EXPECT_EQ(colorAt({105, 40}), kBlack);
}

TEST_F(Drawing, ATrimmedFrameKeepsItsPlaceUnderFlipsAndRectanglesAndOutlivesItsSheet) {
    writeSheet();
    // Loading a sheet that is already loaded must succeed as well.
    for (int twice = 0; twice < 2; ++twice) ASSERT_TRUE(SpriteFrames::loadSheet("sheet.plist"));
    const Ref<Sprite> sprite = scene->addChild(Sprite::create("blue.png"), {15, 5});
    // The sheet and its texture are dropped while the sprite still shows them, so everything below
    // draws from what the sprite itself holds.
    SpriteFrames::dropSheet("sheet.plist");
    Textures::drop("sheet.pvr.ccz");
    EXPECT_EQ(SpriteFrames::find("blue.png"), nullptr);
    EXPECT_EQ(sprite->contentSize(), Size(30, 10));
    EXPECT_EQ(colorAt({5, 5}), kBlack);
    EXPECT_EQ(colorAt({25, 5}), kBlue);

    // The flip mirrors the whole 30-point source and not just the trimmed part, so the blue moves
    // from 20..30 to 0..10.
    sprite->setFlipX(true);
    EXPECT_EQ(colorAt({5, 5}), kBlue);
    sprite->setFlipX(false);
    // The rectangle is measured in the untrimmed source. From 15 to 25 it holds 5 blank points and
    // then 5 blue ones, and the sprite, now 10 wide about x = 15, shows blue from 15 to 20.
    sprite->setTextureRect({15, 0, 10, 10});
    EXPECT_EQ(colorAt({12, 5}), kBlack);
    EXPECT_EQ(colorAt({18, 5}), kBlue);
    // An empty rectangle is allowed and draws nothing.
    sprite->setTextureRect({15, 0, 0, 10});
    EXPECT_EQ(colorAt({15, 5}), kBlack);
}

// Sheets loaded together have their archives decoded side by side; that must come to the same as loading
// each alone, a damaged archive and a sheet named twice included.
TEST_F(Drawing, SheetsLoadedTogetherComeOutAsEachAlone) {
    Textures::setPreloading(true);
    writeSheet();
    writeSheet("other", "other.png");
    writeSheet("torn", "torn.png");
    std::string damaged = *Files::read(Files::writableDirectory() + "torn.pvr.ccz");
    // One flipped bit leaves the archive's length as it was, so the damage can only be found by
    // examining the contents.
    damaged.back() ^= 1;
    Files::write(Files::writableDirectory() + "torn.pvr.ccz", damaged);
    const std::vector<std::string> sheets{"sheet.plist", "other.plist", "torn.plist", "sheet.plist"};

    SpriteFrames::loadSheets(sheets);
    // Taking the problems empties the log, so the second count below starts from zero.
    const std::size_t problemsTogether = Log::takeProblems().size();
    scene->addChild(Sprite::create("blue.png"), {15, 5});
    scene->addChild(Sprite::create("other.png"), {15, 25});
    EXPECT_THAT((std::array{colorAt({25, 5}), colorAt({25, 25})}), testing::ElementsAre(kBlue, kBlue));
    EXPECT_EQ(SpriteFrames::find("torn.png"), nullptr);

    // Without dropping the sheets and textures first, the second round would find them loaded and
    // there would be no loading to compare.
    for (const char* name : {"sheet", "other", "torn"}) {
        SpriteFrames::dropSheet(std::string(name) + ".plist");
        Textures::drop(std::string(name) + ".pvr.ccz");
    }
    for (const std::string& name : sheets) SpriteFrames::loadSheet(name);
    // Two equal counts of zero would prove nothing, so the damaged archive must have been reported
    // at least once.
    EXPECT_GT(problemsTogether, 0u);
    EXPECT_EQ(problemsTogether, Log::takeProblems().size());
}

TEST_F(Drawing, MissingAndDamagedPicturesAreReportedAndDrawNothing) {
    writeSheet();
    Textures::setPreloading(true);
    // The archive was packed with 7 in this place, so the sheet now fails to open. The order
    // matters, because writeSheet sets the matching 7.
    Textures::setArchiveKeyPart(2, 8);
    Files::write(Files::writableDirectory() + "torn.png", Files::read("halves.png")->substr(0, 40));
    EXPECT_FALSE(SpriteFrames::loadSheet("sheet.plist"));
    for (const char* name : {"absent.png", "torn.png"}) scene->addChild(Sprite::create(name));
    EXPECT_EQ(colorAt({1, 1}), kBlack);
    // The sheet, the absent picture and the cut-off one make three. The log is read after the
    // scene has been drawn, so drawing the two empty sprites must add no report of its own.
    EXPECT_THAT(Log::takeProblems(), testing::SizeIs(3));
}

// The left border is 12 points wide and takes in the 10 red points and 2 blue ones. Unstretched,
// it puts blue at x = 14, while a picture stretched as a whole from 20 to 100 points would be red
// up to x = 50.
TEST_F(Drawing, ANineSliceKeepsItsBordersAndSurvivesBeingSmallerThanThem) {
    const Ref<NineSlice> slice =
        scene->addChild(NineSlice::create("halves.png", {12, 2, 4, 2}, {100, 40}), {50, 20});
    EXPECT_EQ(colorAt({8, 20}), kRed);
    EXPECT_EQ(colorAt({14, 20}), kBlue);
    // The pieces are not child nodes, so code that walks the children of a slice does not meet
    // them.
    EXPECT_THAT(slice->children(), testing::IsEmpty());
    // At 8 points the slice is narrower than its left border alone. It must still fill its own
    // box, from 46 to 54, and not spill out to the left.
    slice->setContentSize({8, 2});
    EXPECT_EQ(colorAt({47, 20}), kRed);
    EXPECT_EQ(colorAt({45, 20}), kBlack);
}

TEST_F(Drawing, ANineSliceFadesAsOneWhicheverWayItIsCut) {
    const Ref<NineSlice> byInsets =
        scene->addChild(NineSlice::create("halves.png", {12, 2, 4, 2}, {100, 40}), {50, 20});
    // Here the four numbers are the middle piece as x, y, width and height. In a picture of 20 x
    // 10, a piece 4 x 6 at (12, 2) leaves borders of 12 and 4 at the sides and 2 above and below.
    const Ref<NineSlice> byCenter =
        scene->addChild(NineSlice::createWithCenter("halves.png", {12, 2, 4, 6}, {100, 40}), {50, 70});
    for (const Ref<NineSlice>& slice : {byInsets, byCenter}) slice->setOpacity(128);
    // Pieces that overlapped would show brighter where they meet.
    const Image image = Director::shared().screenshot();
    // The heights run through the border rows and the middle of both slices, which cover y from 0
    // to 40 and from 50 to 90. The 200 pixels across are their full width of 100 points.
    for (const float y : {1.f, 20.f, 39.f, 60.f, 70.f, 89.f}) {
        const int row = static_cast<int>(Director::shared().worldToFrame({0, y}).y);
        for (int x = 0; x < 200; ++x) {
            const std::uint8_t* color = image.pixel(x, row);
            // One layer at opacity 128 over black gives 128. Two layers of the same colour would
            // give about 191, so the limit of 129 leaves room for rounding only.
            ASSERT_LE(std::max({color[0], color[1], color[2]}), 129) << x << ", " << y;
        }
    }
    EXPECT_NEAR(colorAt({8, 20}).red, 128, 1);
    EXPECT_NEAR(colorAt({50, 20}).blue, 128, 1);
    EXPECT_NEAR(colorAt({8, 70}).red, 128, 1);
    EXPECT_NEAR(colorAt({50, 70}).blue, 128, 1);
}

TEST_F(Drawing, ACharacterOutsideTheStripIsABlankThatAdvances) {
    // The strip has two cells, red for '0' and blue for '1'. The 'x' lies far past the second, so
    // it takes up its 10 points without drawing, and the label is three cells wide.
    const Ref<Node> label = scene->addChild(CharMapLabel::create("1x0", "halves.png", {10, 10}, '0'));
    EXPECT_EQ(label->width(), 30);
    EXPECT_THAT((std::array{colorAt({5, 5}), colorAt({15, 5}), colorAt({25, 5})}),
                testing::ElementsAre(kBlue, kBlack, kRed));
}

// The strip is one row: a cell lower than the strip would cut the foot off every glyph.
TEST_F(Drawing, CellsOfAnotherHeightThanTheStripAreAFailedCheck) {
    CharMapLabel::create("0", "halves.png", {10, 9}, '0');
    EXPECT_THAT(Log::takeProblems(),
                testing::ElementsAre(testing::HasSubstr("halves.png is 10 points high")));
}

TEST_F(Drawing, LabelsWrapInBothScriptsKeepLeadingBlanksAndInkTheirOwnBox) {
    // One line's height is measured and not assumed, so the checks below count lines whatever the
    // font's metrics are.
    const float line = Label::create("x", "Arial", 10)->height();
    EXPECT_FLOAT_EQ(Label::create("one two three", "Arial", 10, Size{45, 0})->height(), 2 * line);
    // There are no blanks to break at, so the line must break between characters: at about 10
    // points each, three fit in 32, and seven characters need three lines.
    EXPECT_FLOAT_EQ(Label::create("一二三四五六七", "Arial", 10, Size{32, 0})->height(), 3 * line);
    EXPECT_GT(Label::create("  a", "Arial", 10)->width(), Label::create("a", "Arial", 10)->width());
    EXPECT_GT(Label::create("wide", "Arial-BoldMT", 10)->width(), Label::create("wide", "宋体", 10)->width());

    const Ref<Node> label = scene->addChild(Label::create("H海", "Arial", 30), {100, 50});
    const Rect ink = inkedArea();
    EXPECT_LT(ink.center().distanceTo({100, 50}), 2);
    EXPECT_NEAR(ink.size.width, label->width(), 6);
}

TEST_F(Drawing, ARenderTextureHasAlphaComesOutUpsideDownAndSurvivesALostContext) {
    // The sprite is declared outside the block so that it outlives the render target, and its
    // texture has to as well.
    Ref<Sprite> sprite;
    {
        RenderTexture target({20, 20});
        target.paint(*box({20, 10}, kGreen));
        // The 20 x 20 points are 40 x 40 pixels. In the image, row 0 is the top, left transparent,
        // and row 39 is the bottom, where the green box lies.
        EXPECT_EQ(target.image().pixel(0, 0)[3], 0);
        EXPECT_EQ(target.image().pixel(0, 39)[1], 255);
        sprite = Sprite::create(target.texture());
    }
    // Red behind the sprite tells a transparent half from a black one.
    scene->addChild(box({20, 20}, kRed));
    scene->addChild(sprite, {10, 10});
    scene->addChild(Sprite::create("halves.png"), {50, 5});
    for (int context = 0; context < 2; ++context) {
        EXPECT_THAT((std::array{colorAt({10, 15}), colorAt({10, 5}), colorAt({55, 5})}),
                    testing::ElementsAre(kGreen, kRed, kBlue));
        // The first pass checks the picture as drawn and the second checks it after a reload,
        // which the painted texture must survive although no file holds its contents.
        Director::shared().reloadGraphics();
    }
}

// The white content shows where three clips agree: inside the 40 x 10 window, inside the 60 x 5
// shape, and outside the inverted 10 x 10 box. The blue box, drawn afterwards and outside all of
// them, shows that no clip stays in force.
TEST_F(Drawing, ClipsNest) {
    const Ref<Node> window = scene->addChild(make<ClippingNode>(Size{40, 10}));
    const Ref<Node> shape = window->addChild(make<ClippingNode>(box({60, 5})));
    shape->addChild(make<ClippingNode>(box({10, 10}), true))->addChild(box({100, 100}));
    scene->addChild(box({5, 5}, kBlue), {80, 0});
    EXPECT_THAT(
        (std::array{colorAt({5, 2}), colorAt({20, 2}), colorAt({20, 7}), colorAt({50, 2}), colorAt({82, 2})}),
        testing::ElementsAre(kBlack, kWhite, kBlack, kBlack, kBlue));
}

TEST_F(Drawing, SpritesThatShareTextureShaderAndBlendAreOneCall) {
    std::vector<Ref<Sprite>> sprites;
    for (int i = 0; i < 9; ++i)
        sprites.push_back(scene->addChild(Sprite::create("halves.png"), {10 + 20 * i, 5}));
    // The additive sprite moves so that its red half lies on the blue half of the first, and the
    // two add up to magenta. This blend does not split the batch: the count stays at one.
    sprites[1]->setBlend(kAdditiveBlend);
    sprites[1]->setPosition({20, 5});
    EXPECT_EQ(colorAt({15, 5}), Color(255, 0, 255));
    EXPECT_EQ(Renderer::shared().drawCalls(), 1);

    // The last sprite gets a shader of its own, which costs exactly one more call.
    sprites[8]->setShader(
        std::make_shared<Shader>("void main() { gl_FragColor = vec4(0.0, 1.0, 0.0, 1.0); }"));
    EXPECT_EQ(colorAt({170, 5}), kGreen);
    EXPECT_EQ(Renderer::shared().drawCalls(), 2);
}

// A quad may join an earlier call of its kind only past calls that it does not overlap: the picture stays as
// drawn in order.
TEST_F(Drawing, AQuadJoinsAnEarlierCallOnlyWhenNothingBetweenOverlapsIt) {
    scene->addChild(Sprite::create("halves.png"), {20, 50});
    const Ref<Sprite> between = scene->addChild(box({10, 10}), {60, 45});
    scene->addChild(Sprite::create("halves.png"), {100, 50});
    EXPECT_THAT((std::array{colorAt({15, 50}), colorAt({65, 50}), colorAt({97, 50}), colorAt({103, 50})}),
                testing::ElementsAre(kRed, kWhite, kRed, kBlue));
    EXPECT_EQ(Renderer::shared().drawCalls(), 2);

    // The box now covers 95 to 105, under the second picture. Had that picture joined the first
    // one's call, it would be drawn before the box, and white would show at 97 and 103.
    between->setPosition({95, 45});
    EXPECT_THAT((std::array{colorAt({92, 50}), colorAt({97, 50}), colorAt({103, 50})}),
                testing::ElementsAre(kRed, kRed, kBlue));
    EXPECT_EQ(Renderer::shared().drawCalls(), 3);
}

TEST_F(Drawing, FreeParticlesStayBehindAndAFinishedSystemRemovesItself) {
    Files::write(Files::writableDirectory() + "puff.plist",
                 "<plist><dict><key>picture</key><string>halves.png</string><key>maxParticles</"
                 "key><integer>1</integer>"
                 "<key>emissionRate</key><real>100</real><key>duration</key><real>0.1</real><key>life</"
                 "key><real>1</real>"
                 "<key>startSize</key><real>10</real><key>endSize</key><real>10</real></dict></plist>");
    // The system may hold one particle, born within the first 0.1 s and living for 1 s. It is thus
    // on screen after 0.5 s and gone after 1.5 s.
    const Ref<ParticleSystem> free = scene->addChild(ParticleSystem::create("puff.plist"), {20, 20});
    const Ref<ParticleSystem> grouped = scene->addChild(ParticleSystem::create("puff.plist"), {20, 60});
    free->setRemovesItself(true);
    grouped->setPositions(ParticleSystem::Positions::Grouped);
    wait(0.5f);
    // Both systems move while their particle is alive. The free particle stays where it was born,
    // with red at 17, and the grouped one goes along, with red at 97.
    free->setPositionX(100);
    grouped->setPositionX(100);
    EXPECT_THAT((std::array{colorAt({17, 20}), colorAt({97, 20}), colorAt({17, 60}), colorAt({97, 60})}),
                testing::ElementsAre(kRed, kBlack, kBlack, kRed));
    wait(1);
    // The local reference keeps the system alive, so its missing parent can still be checked after
    // it has removed itself. The other one was not told to and stays in the scene.
    EXPECT_EQ(free->parent(), nullptr);
    EXPECT_EQ(grouped->parent(), scene.get());
}

}  // namespace
}  // namespace engine
