/*
 * Checks the engine's values, text, clock and storage where they meet odd input. Values must
 * survive copying, wrong kinds and bad bytes without failing. Storage must keep old or damaged
 * content when something goes wrong and must read damaged files as nothing at all. Several tests
 * change settings of the whole process, such as the time zone, a file size limit or the audio
 * driver, and do so before the call that depends on them.
 */
#include <csignal>

#include <sys/resource.h>

#include "engine/EngineTest.h"
#include "engine/audio/Audio.h"
#include "engine/core/Utf8.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/PropertyList.h"
#include "engine/io/TextureArchive.h"
#include "engine/io/Zip.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;

class Storage : public EngineTest {
protected:
    std::string path = Files::writableDirectory() + "file";
};

TEST(Values, ContainersAreSharedKeepTheirOrderAndReadWrongKindsAsNone) {
    // A Dictionary is a handle to shared contents, which is why a const one can still be changed.
    // A plain copy has its own keys but shares the inner dictionary, so it sees 2; the deep copy
    // keeps 1.
    const Dictionary inner{{"n", 1}};
    const Dictionary original{{"z", inner}, {"a", "text"}};
    original.set(7, true);
    const Dictionary shallow = original.copy();
    const Dictionary deep = original.deepCopy();
    inner.set("n", 2);
    original.remove("a");

    EXPECT_THAT(shallow.keys(), ElementsAre("z", "a", "7"));
    EXPECT_EQ(shallow["z"]["n"].integer(), 2);
    EXPECT_EQ(deep["z"]["n"].integer(), 1);
    EXPECT_TRUE(original[7].boolean());
    // Reading a text as an array gives none, and so does reading on from there, so a chain of
    // lookups needs no checks in between.
    EXPECT_FALSE(shallow["a"].array());
    EXPECT_TRUE(shallow["a"]["deeper"].array()[3].isNone());
}

TEST(Values, AFormatThatDoesNotFitIsAFailedCheckNotUndefinedBehaviour) {
    EXPECT_EQ(formatText("%s:%02d", "a"s, 7L), "a:07");
    // One argument is missing, so the format comes back as it is and one problem is logged.
    EXPECT_EQ(formatText("%d %d", 1), "%d %d");
    EXPECT_THAT(Log::takeProblems(), testing::SizeIs(1));
}

TEST(Values, Utf8IsCutAtCharactersAndBadBytesAreReplaced) {
    EXPECT_EQ(utf8::encode(utf8::decode("aé鱼🐟")), "aé鱼🐟");
    // The first two bytes begin a character of three, and the last two are an overlong form of
    // zero. Each pair becomes one replacement character, and the sign between them survives.
    EXPECT_EQ(utf8::decode("\xe9\xb1!\xc0\x80"), U"\ufffd!\ufffd");
    // The limit is in bytes. A second fish would end at byte 6, so the cut falls back to 3.
    EXPECT_EQ(utf8::truncate("鱼鱼", 5), "鱼");
}

TEST(Values, ASeedGivesTheSameNumbersOnEveryMachine) {
    Random::seed(5489);
    // 3499211612 is the first output of the standard 32-bit Mersenne Twister for this seed.
    // Halving it drops the lowest bit.
    EXPECT_EQ(Random::next(), 3499211612 / 2);
}

TEST(Values, LocalMidnightFollowsTheZoneAcrossAChangeOfClocks) {
    // On this Sunday the clocks in the given zone jump from 2 to 3, so noon comes 11 hours after
    // midnight and subtracting 12 would land in the day before.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    const UnixTime noon = Clock::fromLocal({.year = 2026, .month = 3, .day = 29, .hour = 12});
    EXPECT_EQ(noon - Clock::startOfDay(noon), 11 * 3600);
    EXPECT_EQ(Clock::toLocal(noon).weekday, 0);
}

TEST_F(Storage, TheStoreKeepsEveryByteForItsOwnerOnly) {
    // The s suffix keeps the zero byte and what follows it. The text also holds a byte that is not
    // valid UTF-8 and a written-out escape, which must not come back as the letter A.
    const std::string bytes = "  \"a\0\n\xff鱼\\u0041 "s;
    KeyValueStore store(path);
    store.setText("text", bytes);
    store.setReal("real", 0.1);
    store.setInt("long", 1LL << 40);

    // The first store is still open, so what the second one reads must have been written by the
    // setters themselves.
    const KeyValueStore reopened(path);
    EXPECT_EQ(reopened.getText("text"), bytes);
    EXPECT_EQ(reopened.getReal("real"), 0.1);
    EXPECT_EQ(reopened.getLong("long"), 1LL << 40);
    EXPECT_TRUE(reopened.getBool("absent", true));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Storage, AnUnreadableStoreIsSetAsideAndNeverOverwritten) {
    // One round cuts the JSON short, the other leaves an empty file. Both are put aside before the
    // new value is written, the second under a numbered name because the first name is taken.
    for (const char* damage : {"{\"key\": \"first", ""}) {
        Files::write(path, damage);
        KeyValueStore(path).setText("key", "new");
    }
    EXPECT_EQ(Files::read(path + ".damaged"), "{\"key\": \"first");
    EXPECT_EQ(Files::read(path + ".damaged-2"), "");
    EXPECT_EQ(KeyValueStore(path).getText("key"), "new");
}

TEST_F(Storage, AWriteThatFailsHalfWayKeepsTheOldFile) {
    Files::write(path, "old");
    // Going over the size limit would end the process by default. With the signal ignored, the
    // write fails with an error that the code can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{1000, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    const bool written = Files::write(path, std::string(2000, 'x'));
    // The limit is lifted before the checks, because it holds for whatever file the process
    // writes.
    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_FALSE(written);
    EXPECT_EQ(Files::read(path), "old");
    EXPECT_FALSE(Files::exists(path + ".tmp"));
}

TEST_F(Storage, TheWritableFolderIsMadeForItsOwnerAndDataResolvesFromTheResourceRoot) {
    const std::string root = Files::writableDirectory();
    ASSERT_TRUE(Files::setWritableDirectory(root + "made/here"));
    EXPECT_EQ(Files::writableDirectory(), root + "made/here/");
    EXPECT_EQ(fs::status(root + "made/here").permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);

    fs::create_directories(root + "data");
    Files::write(root + "data/table.json", "{}");
    Files::setResourceRoot(root);
    EXPECT_EQ(Files::read("data/table.json"), "{}");
    // Names are resolved from the root itself, so the file is not found without its data folder.
    EXPECT_EQ(Files::read("table.json"), std::nullopt);
}

TEST_F(Storage, OnlyPlainNamesMayComeFromOutside) {
    EXPECT_TRUE(Files::isPlainName("10024"));
    // The suffix keeps the zero byte inside the last name, where a plain C string would end after
    // the a.
    for (const std::string& name : {""s, "a/b"s, "a\\b"s, ".."s, "a\0b"s})
        EXPECT_FALSE(Files::isPlainName(name));
}

TEST_F(Storage, DamagedContainersReadAsNone) {
    // A text of a single blank must not be trimmed away.
    EXPECT_EQ(PropertyList::parse(
                  "<plist><dict><key>a</key><array><string> </string><true/></array></dict></plist>")["a"]
                  .array()[0]
                  .text(),
              " ");
    for (const char* xml :
         {"", "<plist><dict>", "<plist><array/></plist>", "<plist><dict><key>a</key></dict></plist>"}) {
        EXPECT_FALSE(PropertyList::parse(xml)) << xml;
    }

    const std::string archive = TextureArchive::pack(Image::blank(8, 8), {1, 2, 3, 4});
    EXPECT_TRUE(TextureArchive::unpack(archive, {1, 2, 3, 4}));
    EXPECT_FALSE(TextureArchive::unpack(archive, {1, 2, 3, 5}));
    // The archive is cut at every length short of the full one, starting with nothing, and none of
    // these may unpack.
    for (std::size_t length = 0; length < archive.size(); ++length) {
        EXPECT_FALSE(TextureArchive::unpack(archive.substr(0, length), {1, 2, 3, 4}));
    }

    ASSERT_TRUE(Zip::write(path, "entry", "contents"));
    EXPECT_EQ(Zip::read(path, "entry"), "contents");
    EXPECT_EQ(Zip::read(path, "other"), std::nullopt);
    std::string zip = *Files::read(path);
    // The first match is the name in front of the entry's data. Seven bytes on from its start lies
    // past the five letters, so one bit of the data is flipped, and the read must fail instead of
    // returning altered contents.
    zip[zip.find("entry") + 7] ^= 1;
    Files::write(path, zip);
    EXPECT_EQ(Zip::read(path, "entry"), std::nullopt);
}

TEST_F(Storage, EveryBakedSoundDecodesAndTheVolumeReadsBackExactly) {
    // SDL's dummy driver needs no sound hardware. It has to be chosen before the device is opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::openDevice());
    const fs::path folder = fs::path(*Files::resolve("audio/main_music.mp3")).parent_path();
    for (const fs::directory_entry& sound : fs::directory_iterator(folder))
        Audio::playEffect(sound.path().string());
    Audio::playMusic("audio/main_music.mp3");
    // A volume this small would be lost if it were rounded to coarse whole steps.
    Audio::setMusicVolume(0.0125f);
    EXPECT_EQ(Audio::musicVolume(), 0.0125f);
    EXPECT_TRUE(Audio::isMusicPlaying());
}

}  // namespace
}  // namespace engine
