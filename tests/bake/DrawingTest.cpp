#include "BakeTest.h"

namespace bake {
namespace {

using BakeDrawing = BakeTest;

TEST_F(BakeDrawing, LayersAreSizedPlacedAndStacked) {
    drawing("wide", R"(viewBox="-2 -1 4 2")", R"(<rect x="-2" y="-1" width="4" height="2" fill="#00f"/>)");
    bakeSheet("a.png 20x20 wide + box 4x4 x=2 dy=-8\nturned.png 20x20 wide rotate=90");
    EXPECT_EQ(pixelAt(frame("a.png"), 19, 5), kBlue);
    EXPECT_EQ(pixelAt(frame("a.png"), 19, 4), kClear) << "a view box keeps its shape";
    EXPECT_EQ(pixelAt(frame("a.png"), 3, 3), kRed);
    EXPECT_EQ(pixelAt(frame("turned.png"), 5, 0), kBlue);
}

TEST_F(BakeDrawing, IdsArePrivateAndSharedOnesAreFoundFromAnywhere) {
    drawing("defs/tones", "", R"(<linearGradient id="base"><stop stop-color="#00f"/></linearGradient>
                                 <linearGradient id="paint" href="#base"/>)");
    drawing("inner", R"(width="4" height="4")", R"svg(<rect width="4" height="4" fill="url(#paint)"/>)svg");
    drawing("outer", R"(width="8" height="4")",
            R"svg(<linearGradient id="paint"><stop stop-color="#f00"/></linearGradient>
        <rect width="4" height="4" fill="url(#paint)"/><draw src="inner" x="6"/>)svg");
    bakeSheet("a.png outer");
    EXPECT_EQ(pixelAt(frame("a.png"), 1, 1), kRed);
    EXPECT_EQ(pixelAt(frame("a.png"), 6, 1), kBlue);
}

TEST_F(BakeDrawing, LetteringFitsItsBoxInBothLanguages) {
    drawing("caption", R"(width="200" height="100")",
            R"(<param text=""/><lettering x="100" y="50" w="80" h="30" size="60">${text}</lettering>)");
    bakeSheet(R"(a.png caption text="买|Buy it right now")");
    const PixelRect chinese = visibleRect(frame("a.png"));
    const PixelRect english = visibleRect(frame("a_en.png"));
    // A visible rectangle has a clear pixel on each side.
    EXPECT_NEAR(chinese.height, 30, 3);
    EXPECT_LT(chinese.width, 40);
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
    EXPECT_EQ(pixelAt(frame("rest.png"), 35, 20), kRed);
    EXPECT_EQ(pixelAt(frame("body.png"), 5, 20), kRed);
    EXPECT_EQ(pixelAt(frame("body.png"), 35, 20), kClear);
    EXPECT_EQ(pixelAt(frame("tail1.png"), 5, 20), kClear);
    EXPECT_EQ(pixelAt(frame("tail1.png"), 35, 20), kRed) << "a hidden part can still be referred to";
    EXPECT_EQ(pixelAt(frame("tail2.png"), 20, 35), kRed);
    EXPECT_EQ(pixelAt(frame("tail4.png"), 20, 5), kRed);
}

TEST_F(BakeDrawing, ABendMovesTheTailAndLeavesTheHead) {
    drawing(
        "eel", R"(viewBox="0 0 40 40")",
        R"(<bend from=".25" to=".75" amount="10" waves="0"/><rect y="18" width="40" height="4" fill="#f00"/>)");
    bakeSheet("eel{1..4}.png eel\nstiff{1..4}.png eel bend=0");
    EXPECT_EQ(pixelAt(frame("eel2.png"), 5, 20), kRed);
    EXPECT_EQ(pixelAt(frame("eel2.png"), 35, 30), kRed);
    EXPECT_EQ(pixelAt(frame("eel2.png"), 35, 20), kClear);
    EXPECT_EQ(pixelAt(frame("eel4.png"), 35, 10), kRed);
    EXPECT_EQ(pixelAt(frame("stiff2.png"), 35, 20), kRed);
}

TEST_F(BakeDrawing, AStripsCellsDoNotBleed) {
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
    ASSERT_TRUE(document.child("svg").child("filter"));
    for (const pugi::xml_node filter : document.child("svg").children("filter")) {
        const std::string id = filter.attribute("id").value();
        bakeSheet("a.png 64x64 box 32x32 filter=" + id);
        EXPECT_GT(visibleRect(frame("a.png")).width, 16) << id;
    }
}

}  // namespace
}  // namespace bake
