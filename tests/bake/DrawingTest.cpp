/*
 * Checks how drawings turn into pixels: layers, ids, lettering, moving parts, strips and filters.
 * Most tests write small SVG sources, bake them into the sheet "test" and look at pixels on either
 * side of an expected edge, so a shift of one pixel can fail them. The loop test bakes nothing and
 * calls beatOf directly.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "BakeTest.h"
#include "bake/pictures/Motion.h"

namespace bake {
namespace {

using BakeDrawing = BakeTest;

// The view box is twice as wide as high, so in 20x20 it fills 20x10, rows 5 to 14. Turned by 90
// degrees it fills columns 5 to 14 instead.
TEST_F(BakeDrawing, LayersAreSizedPlacedAndStacked) {
    drawing("wide", R"(viewBox="-2 -1 4 2")", R"(<rect x="-2" y="-1" width="4" height="2" fill="#00f"/>)");
    bakeSheet("a.png 20x20 wide + box 4x4 x=2 dy=-8\nturned.png 20x20 wide rotate=90");
    EXPECT_EQ(pixelAt(frame("a.png"), 19, 5), kBlue);
    EXPECT_EQ(pixelAt(frame("a.png"), 19, 4), kClear) << "a view box keeps its shape";
    // x=2 is the middle of the box, and dy=-8 lifts its middle from row 10 to row 2. It covers 0
    // to 3 both ways, and this is its last corner.
    EXPECT_EQ(pixelAt(frame("a.png"), 3, 3), kRed);
    EXPECT_EQ(pixelAt(frame("turned.png"), 5, 0), kBlue);
}

TEST_F(BakeDrawing, IdsArePrivateAndSharedOnesAreFoundFromAnywhere) {
    drawing("defs/tones", "", R"(<linearGradient id="base"><stop stop-color="#00f"/></linearGradient>
                                 <linearGradient id="paint" href="#base"/>)");
    // The text holds )" after the paint's name, which would end a plain raw string, hence the
    // delimiter.
    drawing("inner", R"(width="4" height="4")", R"svg(<rect width="4" height="4" fill="url(#paint)"/>)svg");
    drawing("outer", R"(width="8" height="4")",
            R"svg(<linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>
        <rect width="4" height="4" fill="url(#paint)"/><draw src="inner" x="6"/>)svg");
    bakeSheet("a.png outer");
    // Both drawings ask for "paint". The outer one finds its own red gradient, while the inner
    // one, in columns 4 to 7, must get the shared one, whose blue comes by way of "base".
    EXPECT_EQ(pixelAt(frame("a.png"), 1, 1), kRed);
    EXPECT_EQ(pixelAt(frame("a.png"), 6, 1), kBlue);
}

TEST_F(BakeDrawing, LetteringFitsItsBoxInBothLanguages) {
    drawing("caption", R"(width="200" height="100")",
            R"(<param text=""/><lettering x="100" y="50" w="80" h="30" size="60">${text}</lettering>)");
    // The bar splits the text into the Chinese picture and its _en twin.
    bakeSheet(R"(a.png caption text="买|Buy it right now")");
    const PixelRect chinese = visibleRect(frame("a.png"));
    const PixelRect english = visibleRect(frame("a_en.png"));
    // A visible rectangle has a clear pixel on each side.
    EXPECT_NEAR(chinese.height, 30, 3);
    // A single character is about as wide as it is high, so the height of 30 is its limit and it
    // stays far from the width of 80.
    EXPECT_LT(chinese.width, 40);
    // The long text is limited by the width instead: 80, plus a clear pixel on each side.
    EXPECT_LE(english.width, 82);
    EXPECT_GT(english.width, 70);
    EXPECT_LE(english.height, 32);
    EXPECT_NEAR(english.x + english.width / 2, 100, 1);
}

TEST_F(BakeDrawing, ACreaturesPartsMoveOnOneCanvas) {
    drawing("fish", R"(viewBox="0 0 40 40")", R"(
        <rect id="body" y="18" width="20" height="4" fill="#f00"/>
        <g id="tail" pivot="20 20" swing="90"><use href="#body" x="20"/></g>)");
    bakeSheet("rest.png fish t=0.25\nbody.png fish without=tail\ntail{1..4}.png fish only=tail");
    // With t=0.25 a swinging tail would point down, yet this picture, which is no numbered frame,
    // shows it at rest.
    EXPECT_EQ(pixelAt(frame("rest.png"), 35, 20), kRed);
    EXPECT_EQ(pixelAt(frame("body.png"), 5, 20), kRed);
    EXPECT_EQ(pixelAt(frame("body.png"), 35, 20), kClear);
    EXPECT_EQ(pixelAt(frame("tail1.png"), 5, 20), kClear);
    EXPECT_EQ(pixelAt(frame("tail1.png"), 35, 20), kRed) << "a hidden part can still be referred to";
    // Four frames stand at 0, 0.25, 0.5 and 0.75 of the loop. At 0.25 the swing is a full 90
    // degrees about (20, 20), which takes (35, 20) to (20, 35); at 0.75 it is the opposite, (20,
    // 5).
    EXPECT_EQ(pixelAt(frame("tail2.png"), 20, 35), kRed);
    EXPECT_EQ(pixelAt(frame("tail4.png"), 20, 5), kRed);
}

TEST_F(BakeDrawing, ABendMovesTheTailAndLeavesTheHead) {
    drawing(
        "eel", R"(viewBox="0 0 40 40")",
        R"(<bend from=".25" to=".75" amount="10" waves="0"/><rect y="18" width="40" height="4" fill="#f00"/>)");
    bakeSheet("eel{1..4}.png eel\nstiff{1..4}.png eel bend=0");
    // Column 5 lies before the bend's start, a quarter of 40, and stays. Column 35 lies beyond its
    // end and moves by the whole amount, so row 20 goes to 30 in the second frame and to 10 in the
    // fourth.
    EXPECT_EQ(pixelAt(frame("eel2.png"), 5, 20), kRed);
    EXPECT_EQ(pixelAt(frame("eel2.png"), 35, 30), kRed);
    EXPECT_EQ(pixelAt(frame("eel2.png"), 35, 20), kClear);
    EXPECT_EQ(pixelAt(frame("eel4.png"), 35, 10), kRed);
    // bend=0 on the sheet's line overrides the drawing, even in the frame where the eel bends
    // furthest.
    EXPECT_EQ(pixelAt(frame("stiff2.png"), 35, 20), kRed);
}

TEST(BakeMotion, NoTwoFramesOfALoopInARowShowOnePose) {
    struct Loop {
        int frames;
        double beats;
        double lag;
        // True where evenly spaced frames already differ, so beatOf must leave the beat as it is.
        // A lag of a quarter beat is enough for ten frames.
        bool keepsItsFrames;
    };
    // Six frames a beat would show 60 and 120 degrees, ten 72 and 108; four and thirteen never stall.
    for (const Loop loop : {Loop{6, 1, 0, false}, Loop{12, 2, 0, false}, Loop{10, 1, 0, false},
                            Loop{10, 1, 0.25, true}, Loop{4, 1, 0, true}, Loop{13, 1, 0, true}}) {
        std::vector<double> reach;
        // Runs one step past the last frame, to time 1, which has to show the first pose again.
        for (int frame = 0; frame <= loop.frames; ++frame) {
            const Pose pose{1.0 * frame / loop.frames, 1, loop.frames};
            const double beat = beatOf(pose, loop.beats, loop.lag);
            if (loop.keepsItsFrames) {
                EXPECT_EQ(beat, pose.time * loop.beats - loop.lag);
            }
            reach.push_back(std::sin(2 * std::numbers::pi * beat));
        }
        EXPECT_NEAR(reach.front(), reach.back(), 1e-9) << "the loop joins";
        // Thirteen frames come closest to the limit below: the smallest step is about 0.058 and
        // the largest 0.479, a ratio of 0.12.
        std::vector<double> steps;
        for (int frame = 1; frame <= loop.frames; ++frame)
            steps.push_back(std::abs(reach[frame] - reach[frame - 1]));
        // A sine sampled an odd number of times a beat slows near its turns, but it never halts.
        EXPECT_GT(std::ranges::min(steps), 0.1 * std::ranges::max(steps)) << loop.frames << " frames";
    }
}

TEST_F(BakeDrawing, AStripsCellsDoNotBleed) {
    // Each box is 40 wide in a cell of 4, so it must be cut at the border between columns 3 and 4.
    bakeSheet(R"(strip digits.png 4x6 "一b" box 40x40 color=${char == 'b' ? '#00f' : '#f00'})");
    const engine::Image strip = frame("digits.png");
    EXPECT_EQ(strip.width, 8);
    EXPECT_EQ(pixelAt(strip, 3, 0), kRed);
    EXPECT_EQ(pixelAt(strip, 4, 0), kBlue);
}

// A filter that librsvg does not understand draws nothing, and says nothing.
TEST_F(BakeDrawing, EveryFilterOfTheKitDrawsSomething) {
    const std::string filters = readFile(LAGOON_KIT_FILTERS).value();
    source("art/defs/filters.svg", filters);
    pugi::xml_document document;
    document.load_string(filters.c_str());
    // Without this, a file that cannot be parsed would give a loop of no rounds and a passing
    // test.
    ASSERT_TRUE(document.child("svg").child("filter"));
    for (const pugi::xml_node filter : document.child("svg").children("filter")) {
        const std::string id = filter.attribute("id").value();
        bakeSheet("a.png 64x64 box 32x32 filter=" + id);
        // The box is 32 wide, so even a filter that shrinks it has to leave more than half.
        EXPECT_GT(visibleRect(frame("a.png")).width, 16) << id;
    }
}

}  // namespace
}  // namespace bake
