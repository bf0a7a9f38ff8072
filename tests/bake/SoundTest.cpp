/*
 * Checks the way from a text score to a sound file. readScores parses the text and puts faults
 * into Problems, perform turns one score into sound whose loudness and peak can be measured, and
 * encodeSound makes the bytes of the file.
 */
#include <gmock/gmock.h>

#include "bake/sound/ScoreReader.h"
#include "bake/sound/SoundFile.h"
#include "bake/sound/Synthesis.h"

namespace bake::sound {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

// Note times count in bars of 2 seconds at tempo 120, so one bar of rest and two of p last 6
// seconds. The c4 starts after the rest, at 1, and its dash stretches it to two quarter steps,
// 0.5. The f#4 starts at 1.75 and lasts 0.25 + 1 = 1.25, since the second bar is a single step.
// The @12 lifts c4 from 60 to 72.
TEST(Score, BarsAreSharedAmongTheirStepsAndPhrasesMove) {
    Problems problems;
    const auto scores = readScores(
        "sound a.mp3 loop tempo=120 level=-20\n"
        "voice v\n"
        "phrase p | c4 - . >f#4 | - |  # held over the bar line\n"
        "play v rest p@12\n",
        "a.score", problems);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].seconds, 6);
    EXPECT_THAT(scores[0].voices[0].part.notes,
                ElementsAre(FieldsAre(72, 88, 1, 0.5), FieldsAre(78, 112, 1.75, 1.25)));
}

TEST(Score, MistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> kCases[] = {
        {"play v | h4 |", "a.score:3: error: no such note: h4"},
        {"play v tune", "a.score:3: error: no such phrase: tune"},
        {"tone from=100 for=1 lvel=3", "a.score:3: error: unknown option: lvel"},
        {"voice w\nplay w rest", "a.score:1: error: voice w has 1 bars, not 0"},
    };
    for (const auto& [lines, message] : kCases) {
        Problems problems;
        EXPECT_TRUE(
            readScores(std::string("sound a.mp3 loop level=-20\nvoice v\n") + lines, "a.score", problems)
                .empty());
        EXPECT_THAT(problems.messages(), ElementsAre(HasSubstr(message)));
    }
}

TEST(Score, ASoundReachesItsLevelNeverClipsAndAlwaysGivesTheSameBytes) {
    Problems problems;
    const auto scores = readScores(
        "sound quiet.mp3 seconds=1 level=-20\nnoise from=900 for=1\n"
        "sound loud.mp3 seconds=1 level=0\ntone from=440 for=1\n",
        "a.score", problems);
    ASSERT_EQ(scores.size(), 2u);
    // A level of -20 decibels is a factor of 10^(-20/20) = 0.1.
    EXPECT_NEAR(perform(scores[0], {}).loudness(), 0.1, 0.001);
    EXPECT_LT(perform(scores[1], {}).peak(), 0.8);

    const std::string bytes = encodeSound(perform(scores[0], {}), "quiet.mp3");
    EXPECT_TRUE(bytes.starts_with("OggS"));
    // Comparing inside EXPECT_TRUE keeps a failure from printing the binary bytes.
    EXPECT_TRUE(bytes == encodeSound(perform(scores[0], {}), "quiet.mp3"));
}

}  // namespace
}  // namespace bake::sound
