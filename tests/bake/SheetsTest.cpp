/*
 * Checks what the lines of a picture list produce: names, places in the texture, loose files,
 * messages, and the listing used for reviews. The fixture's folder lives as long as the test, so
 * several tests bake repeatedly and compare what is left from one bake to the next. Colors serve
 * as markers that show which source or filter a frame came from.
 */
#include "BakeTest.h"
#include "bake/pictures/Pictures.h"

namespace bake {
namespace {

using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Optional;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAre;

using BakeSheets = BakeTest;

TEST_F(BakeSheets, TwinsAreNamedAsTheGameAsksForThem) {
    // The pressed filter floods the picture with blue and the gray one changes nothing, so the
    // color tells whether a twin went through the pressed filter.
    drawing("defs/states", "", R"(<filter id="pressed"><feFlood flood-color="#00f"/></filter>
                                  <filter id="gray"><feOffset/></filter>)");
    // Suffixes go before the extension, with the language last. A name that ends in _cn has it
    // replaced by _en, and +cli=_click chooses another suffix.
    bakeSheet("use.png box +cli +gray +en\nspin_cn.png box +cli +en\nclose box +cli=_click");
    for (const char* name :
         {"use.png", "use_en.png", "use_gray.png", "use_gray_en.png", "spin_cn.png", "spin_en.png"}) {
        EXPECT_EQ(pixelAt(frame(name), 4, 4), kRed) << name;
    }
    for (const char* name :
         {"use_cli.png", "use_cli_en.png", "spin_cli_cn.png", "spin_cli_en.png", "close_click"}) {
        EXPECT_EQ(pixelAt(frame(name), 4, 4), kBlue) << name;
    }
}

TEST_F(BakeSheets, OnlyNumberedFramesAreTrimmedAndEqualPixelsAreShared) {
    bakeSheet("bar.png 40x20 box 4x4\ndot{1..2}.png 40x20 box 4x4 x=${n*10}\nalias rod.png bar.png");
    EXPECT_EQ(frameField("bar.png", "width"), 40);
    // The box is 4 wide and trimming keeps a clear pixel on each side, which makes 6. In dot2 its
    // middle is at x=20, so it covers columns 18 to 21.
    EXPECT_EQ(frameField("dot2.png", "width"), 6);
    EXPECT_EQ(pixelAt(frame("dot2.png"), 18, 8), kRed);
    EXPECT_EQ(pixelAt(frame("dot2.png"), 17, 8), kClear);
    for (const char* field : {"x", "y"}) {
        // Once trimmed, both dots hold the same pixels and share one place in the texture; only
        // their offsets differ.
        EXPECT_EQ(frameField("dot1.png", field), frameField("dot2.png", field));
        EXPECT_EQ(frameField("rod.png", field), frameField("bar.png", field));
    }
}

TEST_F(BakeSheets, EachFrameIsSurroundedByItsOwnEdge) {
    // Two lists may fill the same sheet; the frames of both end up in "test".
    source("art/other/more.pictures", "sheet test\nblue.png box color=#00f");
    bakeSheet("red.png box");
    for (const auto& [name, color] : {std::pair("red.png", kRed), std::pair("blue.png", kBlue)}) {
        const int x = frameField(name, "x");
        const int y = frameField(name, "y");
        // The box is 8 wide, so these two points lie just outside opposite corners. They must
        // repeat the frame's own color, so that sampling at its border does not pick up a
        // neighbor.
        EXPECT_EQ(pixelAt(texture("test"), x - 1, y - 1), color);
        EXPECT_EQ(pixelAt(texture("test"), x + 8, y + 8), color);
    }
}

TEST_F(BakeSheets, EmptySheetsAndLooseFilesAreWritten) {
    bakeSheet("sheet empty\nfiles\na.png box\nb.jpg box");
    EXPECT_EQ(texture("empty").width, 1);
    // PNG and JPEG files start with these bytes, so the extension is shown to choose the format.
    EXPECT_THAT(output(kTextureFolder / "a.png"), Optional(StartsWith("\x89PNG")));
    EXPECT_THAT(output(kTextureFolder / "b.jpg"), Optional(StartsWith("\xff\xd8")));
}

TEST_F(BakeSheets, EveryFaultIsReportedAtItsPlaceAndTheRestIsBaked) {
    // No picture uses this drawing, yet its broken markup must be reported.
    drawing("torn", "", "\n<g>");
    drawing("muddled", R"(width="4" height="4")", "\n\n<rect width=\"${wide}\"/>");
    drawing("dangling", R"(width="4" height="4")", R"(<use href="#lost"/>)");
    drawing("endless", R"(width="4" height="4")", R"(<draw src="endless"/>)");
    source("art/a.pictures", R"(sheet test
good.png box
good.png box
a.png nothing
b.png box colour=#00f
c{1..3}.png muddled
d.png dangling
e.png endless
f.png box only=fin
alias g.png lost.png
sheet huge
h.png 4096x1 box)");
    EXPECT_THAT(bake(), UnorderedElementsAre(
                            StartsWith("art/torn.svg:2:"), ContainsRegex(":3: .*twice.*a.pictures:2"),
                            ContainsRegex(":4: .*'nothing'"), ContainsRegex(":5: .*'colour'"),
                            ContainsRegex(":6: .*muddled.svg:3: .*'wide'"), ContainsRegex(":7: .*'lost'"),
                            ContainsRegex(":8: .*draws itself"), ContainsRegex(":9: .*'fin'"),
                            ContainsRegex(":10: .*'lost.png'"), ContainsRegex(":11: .*don't fit")));
    EXPECT_EQ(pixelAt(frame("good.png"), 0, 0), kRed);
}

TEST_F(BakeSheets, TheCacheNeverHidesAChangeAndNeverChangesTheBytes) {
    drawing("outer", R"(width="8" height="8")", R"(<draw src="box"/>)");
    bakeSheet("a.png outer");
    const fs::path archive = kTextureFolder / "test.pvr.ccz";
    const auto bytes = output(archive);
    const auto written = fs::last_write_time(settings_.output / archive);
    // With nothing changed, the archive must not even be written again.
    EXPECT_THAT(bake(), IsEmpty());
    EXPECT_EQ(fs::last_write_time(settings_.output / archive), written);

    // Without cache and outputs everything is made anew, and the bytes have to be the same.
    fs::remove_all(settings_.cache);
    fs::remove_all(settings_.output);
    EXPECT_THAT(bake(), IsEmpty());
    EXPECT_EQ(output(archive), bytes);

    // The picture reaches "box" only through "outer", so a change must be noticed through nested
    // drawings.
    drawing("box", R"(width="8" height="8")", R"(<rect width="8" height="8" fill="#00f"/>)");
    EXPECT_THAT(bake(), IsEmpty());
    EXPECT_EQ(pixelAt(frame("a.png"), 0, 0), kBlue);

    // texture() unpacks with the current key, so an archive kept from the old key would not open.
    settings_.archiveKey = "ffffffffffffffffffffffffffffffff";
    EXPECT_THAT(bake(), IsEmpty());
    EXPECT_EQ(pixelAt(frame("a.png"), 0, 0), kBlue);
}

TEST_F(BakeSheets, WhatIsNoLongerMadeGoesAndOtherFilesStay) {
    bakeSheet("files\nold.png box");
    // The baker did not make this file, so the next bake must leave it alone while it removes
    // old.png.
    replaceFile(settings_.output / "fonts/plain.ttf", "font");
    bakeSheet("");
    EXPECT_FALSE(output(kTextureFolder / "old.png"));
    EXPECT_TRUE(output("fonts/plain.ttf"));
}

TEST_F(BakeSheets, AReviewPicksByNameSheetOrManifest) {
    source("art/shop/goods.pictures", "sheet shelf\napple.png box\nsheet till\ncoin.png 4x2 box");
    source("art/sea.pictures", "sheet fish\ncod.png box");
    Workshop shop(settings_);
    const auto chosen = [&](const char* pattern) {
        std::vector<std::string> names;
        std::istringstream lines(listPictures(shop, {{pattern}}));
        // Each line of the listing starts with the picture's name, up to the first space.
        for (std::string line; std::getline(lines, line);) names.push_back(line.substr(0, line.find(' ')));
        return names;
    };
    // The three patterns match a picture's name, a sheet, and the path of a list, in that order.
    EXPECT_THAT(chosen("co*"), ElementsAre("cod.png", "coin.png"));
    EXPECT_THAT(chosen("shelf"), ElementsAre("apple.png"));
    EXPECT_THAT(chosen("shop/"), ElementsAre("apple.png", "coin.png"));

    writeContactSheet(shop, {.file = folder_ / "contact.png"});
    EXPECT_THAT(readFile(folder_ / "contact.png"), Optional(StartsWith("\x89PNG")));
}

}  // namespace
}  // namespace bake
