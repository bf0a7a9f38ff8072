/*
 * Bakes small source tables and reads back what was written. A test puts files in place with
 * source, runs bake, which returns the problems it met, and then looks into the output with
 * valueIn or output. The sources must be in place before bake runs. Several tests mix good and
 * faulty entries, because a fault must neither hide the next one nor stop the sound entries from
 * being written.
 */
#include "BakeTest.h"

namespace bake {
namespace {

using ::testing::ContainsRegex;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using BakeTables = BakeTest;

TEST_F(BakeTables, StringsOfAllAreasMeetInOneListForEachLanguage) {
    // The percent signs in the speed line are plain text. A printf call would read the "% f" of
    // "50% faster" as a conversion, yet the bake must not report a mismatch between the languages.
    source("strings/a.strings", "# shop\ngold | %d金币 | %d coins & <more>\nspeed | 快50% | 50% faster\n");
    // In this raw string the backslashes reach the baker: \| is a bar inside a text, not a
    // separator, and \n becomes a line break. The quotes keep the two leading spaces, which would
    // otherwise be lost to trimming.
    source("strings/b.strings", R"(金币 | 一\|二 | "  one\ntwo ")");
    EXPECT_THAT(bake(), IsEmpty());
    EXPECT_EQ(valueIn(kTextureFolder / "cn.plist", {"gold"}), "%d金币");
    EXPECT_EQ(valueIn(kTextureFolder / "en.plist", {"gold"}), "%d coins & <more>");
    EXPECT_EQ(valueIn(kTextureFolder / "cn.plist", {"金币"}), "一|二");
    EXPECT_EQ(valueIn(kTextureFolder / "en.plist", {"金币"}), "  one\ntwo ");
}

TEST_F(BakeTables, FaultyStringsAreAllReportedAndTheSoundOnesWritten) {
    source("strings/a.strings",
           "good | 好 | Good\nlonely | 孤 |\nswapped | %d个%s | %s: %d\ngood | 又 | Again\n");
    // The match is exact, so a fourth message would fail it too. Placeholders are compared in
    // order: %d%s and %s%d hold the same kinds but still clash.
    EXPECT_THAT(bake(), UnorderedElementsAre(ContainsRegex("a.strings:2: .*missing a language"),
                                             ContainsRegex("a.strings:3: .*%d%s.*%s%d"),
                                             ContainsRegex("a.strings:4: .*twice.*a.strings:1")));
    // The first of two entries with the same key wins, so this is Good and not Again.
    EXPECT_EQ(valueIn(kTextureFolder / "en.plist", {"good"}), "Good");
}

TEST_F(BakeTables, ACatalogueGetsAnEnglishTwin) {
    // A text with a bar is split between the two catalogues, while one without a bar, such as
    // sword.png, goes into both unchanged.
    source("catalogues/Items.json", R"({"data": {"1": {"name": "剑|Sword", "icon": "sword.png"}}})");
    EXPECT_THAT(bake(), IsEmpty());
    EXPECT_EQ(valueIn(kTextureFolder / "Items.plist", {"data", "1", "name"}), "剑");
    EXPECT_EQ(valueIn(kTextureFolder / "Items_en.plist", {"data", "1", "name"}), "Sword");
    EXPECT_EQ(valueIn(kTextureFolder / "Items_en.plist", {"data", "1", "icon"}), "sword.png");
}

TEST_F(BakeTables, AModelIsCompactedAndEncryptedAsTheGameExpects) {
    source("models/new_weapon.json", "// None yet.\n{ \"data\": { \"newWeapon\": [ ] } }");
    EXPECT_THAT(bake(), IsEmpty());
    // The expected text pins the exact output, so a change to the compacting, the encryption or
    // the final line break shows up here.
    EXPECT_EQ(output("data/encrypted_new_weapon"), "lDcus22ysR3DbXdXchwqXfbvZ2HMM6pfKqCVmK3tyrc=\n");
}

TEST_F(BakeTables, AModelIsRefusedForWhatTheGameWouldDrop) {
    // The faults sit on separate lines so that each message can be told by its number. 2.0 is
    // refused although it is whole, and 2147483648 is one more than a signed 32-bit number holds.
    // A boolean is refused inside an array but accepted as a member, like e, and -7 passes as
    // well.
    source("models/bad.json",
           "{\"a\": 2.0,\n\"b\": null,\n\"c\": [true],\n\"d\": 2147483648,\n\"e\": true, \"f\": -7}");
    source("models/broken.json", R"({"a": 1, "a": 2})");
    EXPECT_THAT(bake(), UnorderedElementsAre(
                            ContainsRegex("bad.json:1: .*real"), ContainsRegex("bad.json:2: .*null"),
                            ContainsRegex("bad.json:3: .*boolean"), ContainsRegex("bad.json:4: .*32 bits"),
                            ContainsRegex("broken.json.*Duplicate")));
    // One fault is enough to keep the whole model from being written.
    EXPECT_FALSE(output("data/encrypted_bad"));
}

TEST_F(BakeTables, ParticlesTakeDefaultsAndRefuseUnknownSettings) {
    source("particles/a.particles", R"(set picture=dot.png maxParticles=20 life=1
trail{1..2}.plist speed=${n*7.5} additive=true
typo.plist sped=3
trail1.plist
../../escape.plist)");
    EXPECT_THAT(bake(), UnorderedElementsAre(ContainsRegex(":3: .*sped"), ContainsRegex(":4: .*twice"),
                                             ContainsRegex(":5: .*outside")));
    EXPECT_EQ(valueIn("particles/trail1.plist", {"speed"}), "7.5");
    EXPECT_EQ(valueIn("particles/trail2.plist", {"picture"}), "dot.png");
    EXPECT_EQ(valueIn("particles/trail2.plist", {"additive"}), "true");
}

}  // namespace
}  // namespace bake
