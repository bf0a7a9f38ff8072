/*
 * Pins down how texts become numbers, booleans, dictionaries, bytes and styled runs, and back
 * again. The converters forgive much: they read what they can and give zero, a fallback or none
 * otherwise, mostly without an error. The cases therefore lie at the borders, where a stricter or
 * looser reading would change the result unnoticed.
 */
#include <climits>

#include <gmock/gmock.h>

#include "foundation/text/GumboUtil.h"
#include "foundation/text/JsonParser.h"
#include "foundation/text/UtilString.h"
#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

using testing::ElementsAre;

TEST(ValueText, ReadsTheNumberThatATextBeginsWith) {
    // Leading blanks are skipped and reading stops at the first character that does not fit, so
    // "0.9" gives 0. A boolean or a missing value gives 0 as well, and a number too large is held
    // at INT_MAX.
    const std::pair<Value, int> kCases[] = {
        {"12abc", 12}, {"abc", 0}, {" -7", -7},
        {"", 0},       {"0.9", 0}, {42, 42},
        {true, 0},     {{}, 0},    {"99999999999999999999999", INT_MAX},
    };
    for (const auto& [value, number] : kCases) EXPECT_EQ(IntValueFromString(value), number) << value.text();
    EXPECT_EQ(LongValueFromString("5000000000"), 5'000'000'000);
    EXPECT_EQ(StringFromFloatValue(0.2f), "0.200000");
    EXPECT_EQ(PointFromString(StringFromPoint({1.5, -2})), Vec2(1.5, -2));
    EXPECT_EQ(PointFromString("{1.5"), Vec2());
}

TEST(ValueText, FallsBackOnlyForWhatIsNoText) {
    // Only these exact texts are false; "False" and "no" count as true. The fallback of true is
    // ignored, because even an empty text is a text.
    for (const char* text : {"", "0", "false"}) EXPECT_FALSE(BoolValueFromString(text, true)) << text;
    for (const char* text : {"1", "False", "no"}) EXPECT_TRUE(BoolValueFromString(text)) << text;
    EXPECT_TRUE(BoolValueFromString({}, true));
    EXPECT_EQ(floatValueFromString("", 3), 0);
    // The number 7 is not a text, so the fallback is used and not the number itself.
    EXPECT_EQ(floatValueFromString(7, 3), 3);
}

TEST(JsonParser, KeepsTextsIntegersAndTheBooleansOfObjects) {
    const Dictionary reply = JsonParser::infoFromString(
        R"({"n":-5, "ok":true, "r":1.5, "whole":2.0, "x":null, "big":2147483648, /* note */
            "list":[1,"a",true,2.5,null,[3],{"k":false}]})");
    // Integers become texts and booleans in objects become "1" or "0". Fractions, nulls, booleans
    // in arrays and integers beyond int are dropped without a trace; 2.0 counts as a fraction, and
    // 2147483648 is one more than INT_MAX.
    EXPECT_EQ(JsonParser::stringFromInfo(reply), R"({"list":["1","a",["3"],{"k":"0"}],"n":"-5","ok":"1"})"
                                                 "\n");
}

TEST(JsonParser, AnswersNoneForWhatItCannotRead) {
    // The 5000 brackets stand for nesting too deep to follow, which must give none rather than
    // exhaust the stack.
    for (const std::string& text :
         std::vector<std::string>{"", "{", "<html>", R"({"a":1,})", std::string(5000, '[')}) {
        EXPECT_FALSE(JsonParser::infoFromString(text)) << text;
        EXPECT_FALSE(JsonParser::arrayFromString(text)) << text;
    }
    // A root of the other container kind gives none, yet a bare null or number is accepted.
    // Callers cannot take a result as proof that a container was sent.
    EXPECT_FALSE(JsonParser::infoFromString("[1]"));
    EXPECT_FALSE(JsonParser::arrayFromString("{}"));
    EXPECT_TRUE(JsonParser::infoFromString("null"));
    EXPECT_TRUE(JsonParser::arrayFromString("7"));
}

TEST(JsonParser, WritesTheFormThatSavesRelyOn) {
    EXPECT_EQ(JsonParser::stringFromInfo(Dictionary()), std::nullopt);
    EXPECT_EQ(JsonParser::stringFromArray(Array::of({7, "a"})), "[\"7\",\"a\"]\n");
    // Keys come out sorted, numbers and booleans in objects stay bare, an absent dictionary is
    // written as null, and letters beyond ASCII are kept as they are. In arrays, by contrast,
    // numbers are quoted.
    EXPECT_EQ(JsonParser::stringFromInfo({{"n", 7}, {"name", "渔夫\""}, {"a", Dictionary()}, {"b", true}}),
              "{\"a\":null,\"b\":true,\"n\":7,\"name\":\"渔夫\\\"\"}\n");

    // Booleans and fractions in an array are left out, and the loss is logged.
    EXPECT_EQ(JsonParser::stringFromArray(Array::of({true, "a", 1.5})), "[\"a\"]\n");
    EXPECT_FALSE(Log::takeProblems().empty());
}

TEST(UtilString, SplitsJoinsAndReplaces) {
    // Each character of the second text is a separator by itself, and empty parts are dropped.
    EXPECT_THAT(UtilString::componentsSeparatedByString(",a,;b,", ",;"), ElementsAre("a", "b"));
    EXPECT_EQ(UtilString::appendFilePath("dir//", "/file/"), "dir/file");
    EXPECT_EQ(UtilString::appendFilePath("", "//"), "/");
    // One pass from left to right: the first "aa" becomes "a" and the last "a" follows it. The
    // result is not searched again, or it would shrink to "a".
    EXPECT_EQ(UtilString::replaceAllDistinct("aaa", "aa", "a"), "aa");
    EXPECT_EQ(UtilString::replaceAllDistinct("abc", "", "x"), "abc");
    EXPECT_EQ(UtilString::toLowerCase("Fish鱼"), "fish鱼");
    EXPECT_TRUE(UtilString::isStringEqual("MMarket", "mmarket"));
    EXPECT_FALSE(UtilString::isStringEqual("a", "a "));
}

TEST(UtilString, CodesAsTheStandardsDo) {
    EXPECT_EQ(UtilString::stringMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(UtilString::base64Encode("fooba"), "Zm9vYmE=");
    // Long output must stay on one line, without the breaks that some encoders insert.
    EXPECT_EQ(UtilString::base64Encode(std::string(300, 'x')).find('\n'), std::string::npos);

    // Missing padding is accepted. A single leftover character carries only 6 bits and yields no
    // byte, so "Zm9vY" gives "foo". Decoding stops at the first foreign character, here a line
    // break.
    const std::pair<const char*, const char*> kDecodings[] = {{"Zm9vYmE=", "fooba"}, {"Zm9vYg", "foob"},
                                                              {"Zm9vY", "foo"},      {"Zm9v\nYmFy", "foo"},
                                                              {"\xff", ""},          {"", ""}};
    for (const auto& [text, bytes] : kDecodings) EXPECT_EQ(UtilString::base64Decode(text), bytes) << text;
}

TEST(GumboUtil, RunsInheritFromTheNearestFontThatSaysSo) {
    using Run = GumboUtil::TextInfo;
    // An empty colour and a missing size are taken from the enclosing font. After the closing tags
    // the defaults return, and neither the blank, the comment nor the unfinished tag produces a
    // run.
    EXPECT_THAT(GumboUtil::getStringAndAttribute("<font color='#ff0000' size=20>Hi<font color='' "
                                                 "bold=TRUE>a&amp;b</font></font> <!-- -->end<font"),
                ElementsAre(Run{"Hi", "#ff0000", "20", false}, Run{"a&b", "#ff0000", "20", true},
                            Run{"end", "#ffffff", "12", false}));
    EXPECT_TRUE(GumboUtil::getStringAndAttribute("").empty());
}

TEST(GumboUtil, ReadsAnyTextAsAColour) {
    // Red is the lowest byte, then green, then blue. The digits are read in pairs from the left,
    // so "#fff" is not a short form: it gives red 255, green 15 and blue 0.
    EXPECT_EQ(GumboUtil::getColor("#ff8000"), 255 + 128 * 256);
    EXPECT_EQ(GumboUtil::getColor("#fff"), 255 + 15 * 256);
    EXPECT_EQ(GumboUtil::getColor(""), 0);
    // A character that is no hex digit counts as 0 but keeps its place: 1 * 16 + 0 = 16.
    EXPECT_EQ(GumboUtil::hex2dec("0x1G"), 16);
}

}  // namespace
}  // namespace lagoon
