/*
 * Exercises the save file in the real writable directory, with the faults a disk or a lost key can
 * cause. A test changes the player's data, lets a restart, a tick or an explicit save run, then
 * decrypts the file and compares it with what memory held. The action handed to restart() prepares
 * the file that the next start finds. Two guards make writes fail while they are in scope, so the
 * braces around them decide which ticks fail and which succeed.
 */
#include <csignal>
#include <filesystem>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/JsonParser.h"
#include "support/PlayerTest.h"

namespace lagoon {
namespace {

namespace fs = std::filesystem;

/// While it lives, no file can grow beyond a size: writes stop half-way and fail, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        // By default this signal ends the process as soon as a write passes the limit. Ignored, it
        // lets the write return an error that the code under test can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Only the soft limit is lowered. The hard one stays as it was, because an ordinary
        // process may raise its soft limit again only up to the hard one, and the destructor has
        // to do that.
        const rlimit limit{bytes, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

private:
    rlimit usual_{};
};

/// While it lives, a folder is mounted read-only for this process alone. Needs the right to mount.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder) : folder_(std::move(folder)) {
        // The order matters: first a mount namespace of our own, then private propagation so that
        // nothing done here reaches the system's mounts, then the folder bound onto itself, which
        // makes it a mount point that can be remounted. The chain stops at the first step that is
        // refused.
        mounted_ = unshare(CLONE_NEWNS) == 0 &&
                   mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) == 0;
        if (mounted_) {
            // A bind mount takes over the flags of its source, so read-only needs this second
            // call.
            mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr);
        }
    }
    ~ReadOnlyFolder() {
        if (mounted_) umount(folder_.c_str());
    }
    // Tries a real write, because the result of the remount is not looked at. The folder must end
    // with a slash, as the probe's name is simply appended.
    bool isReadOnly() const { return mounted_ && !Files::write(folder_ + "probe", "x"); }

private:
    std::string folder_;
    bool mounted_ = false;
};

// Reads and writes saves with the key the game uses at that moment, the identity's unique ID.
// After a key change these helpers no longer open an older save.
class SaveFileTest : public PlayerTest {
protected:
    std::string path() const { return identity.getGameFileFullPath(identity.getFetionUserID()); }
    std::string encrypted(std::string_view text) const {
        return *DataManager::tripleEncrypt(identity.getUniqueID(), text);
    }
    // Reads the file afresh on each call. Both results are dereferenced unchecked, so call it only
    // where a save that can be decrypted must exist.
    Dictionary onDisk() const {
        return json(*DataManager::tripleDecrypt(identity.getUniqueID(), *Files::read(path())));
    }

    // Direction is "-d" or "-e". The tool wants hex: the 24 key bytes become 48 digits and the 8
    // bytes of the vector 16, with '9' turning into 39. A failed assertion leaves only this
    // helper, and the calling test goes on.
    void openssl(std::string_view direction, const std::string& from, const std::string& to) const {
        const auto hex = [](std::string_view bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); };
        const std::string command =
            fmt::format("openssl enc {} -des-ede3-cbc -a -K {} -iv {} -in '{}' -out '{}'", direction,
                        hex(identity.getUniqueID().substr(0, 24)), hex("90817263"), from, to);
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
};

// No save is requested here, so the file must come from the start itself. After the restart each
// log still has one entry, which shows that the opening balance is not booked twice.
TEST_F(SaveFileTest, ANewPlayerIsSavedAtOnceAndWelcomedOnlyOnce) {
    EXPECT_TRUE(data.isNewGame());
    EXPECT_EQ(path(), Files::writableDirectory() + "GameData0");
    EXPECT_EQ(fs::status(path()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const Dictionary save = onDisk();
    EXPECT_EQ(save["userInfo"]["level"].text(), "1");
    EXPECT_EQ(save["userInfo"]["coins"].text(), "200");
    EXPECT_EQ(save["userInfo"]["diamonds"].text(), "10");
    EXPECT_EQ(save["userInfo"]["diamondUsage"]["1"]["type"].text(), "initDiamondCount");
    EXPECT_EQ(save["coinInfo"]["k_data"]["1"]["k_data_value"].text(), "200");

    restart();
    EXPECT_FALSE(data.isNewGame());
    EXPECT_EQ(onDisk()["userInfo"]["diamondUsage"].dictionary().size(), 1);
    EXPECT_EQ(onDisk()["coinInfo"]["k_data"].dictionary().size(), 1);
}

TEST_F(SaveFileTest, OpensslOpensOursAndWeOpenItsOwn) {
    const std::string plain = Files::writableDirectory() + "plain.json";
    openssl("-d", path(), plain);
    const std::string text = Files::read(plain).value_or("");
    EXPECT_THAT(text,
                testing::AllOf(testing::StartsWith("{\"badgeChangeInfo\":{"), testing::EndsWith("}\n")));
    EXPECT_EQ(json(text)["userInfo"]["coins"].text(), "200");

    // The level is a JSON number and the coins are text beyond 32 bits, so loading has to accept
    // both forms and keep the full range.
    restart([&] {
        Files::write(plain, R"({"userInfo": {"level": 31, "coins": "5000000000", "userName": "海风"}})");
        openssl("-e", plain, path());
    });
    EXPECT_EQ(data.getUserLevel(), 31);
    EXPECT_EQ(data.getUserCoins(), 5'000'000'000);
    EXPECT_EQ(data.user.getUserName(), "海风");
}

TEST_F(SaveFileTest, KeepsSectionsItDoesNotKnowAndNeverGainsTheTwoPassingOnes) {
    restart([&] { Files::write(path(), encrypted(R"({"fightInfo": {"wins": "3"}})")); });
    // Both sections are filled first; otherwise their absence from the file would prove nothing.
    data.versionUpdate.setVersionUpdateData({{"force_update", "1"}});
    data.localizeFile.setSaveTime(DataClassLocalizeFile::LANGUAGE_EN, 5);
    data.saveGameData();
    EXPECT_EQ(onDisk()["fightInfo"]["wins"].text(), "3");
    EXPECT_FALSE(onDisk().contains("versionUpdate"));
    EXPECT_FALSE(onDisk().contains("localizeFileInfo"));
}

TEST_F(SaveFileTest, AnUnusableSaveIsSetAsideAndNeverOverAnEarlierOne) {
    const std::string good = *Files::read(path());
    // In turn: cut in half, not Base64, an array, a null, nesting 5000 deep, and a sound object
    // under a foreign key. They all differ, so the copies can be told apart later.
    const std::vector<std::string> unusable{
        good.substr(0, good.size() / 2),
        "not even Base64 \xff",
        encrypted("[1, 2]"),
        encrypted("null"),
        encrypted(std::string(5000, '[')),
        *DataManager::tripleEncrypt("the key of another installation", "{}")};
    for (const std::string& content : unusable) {
        // Memory now holds 201 coins, so the 200 read after the restart can only come from a new
        // game.
        data.offsetUserCoins(1);
        restart([&] { Files::write(path(), content); });
        EXPECT_EQ(onDisk()["userInfo"]["coins"].text(), "200");
    }

    // The dot in the prefix leaves out the save itself but would catch a forgotten temporary file.
    // Directory order is unspecified, hence the unordered comparison: six files in, the same six
    // contents out.
    std::vector<std::string> kept;
    for (const fs::path& file : fs::directory_iterator(Files::writableDirectory())) {
        if (file.string().starts_with(path() + ".")) kept.push_back(*Files::read(file.string()));
    }
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(unusable));
}

TEST_F(SaveFileTest, AfterALostKeyThePlayerIsToldOnceWhereTheOldSaveIs) {
    // Taken before the restart removes it, since the old save opens with this key alone.
    const std::string key = identity.getUniqueID();
    data.offsetUserCoins(800);
    restart([&] {
        driver().jumpClock(1);
        KeyValueStore::shared().remove("k_unique_id");
    });
    EXPECT_EQ(data.getUserCoins(), 200);
    const std::string old = *DataManager::tripleDecrypt(key, *Files::read(path() + ".damaged"));
    EXPECT_EQ(json(old)["userInfo"]["coins"].text(), "1000");

    const std::string message = GameHelper::formatStringByKey("save_set_aside", "GameData0.damaged");
    // The message is awaited only once the scheduler runs. After the tap, five more seconds must
    // not bring it back.
    data.enableScheduler();
    driver().wait(10);
    EXPECT_TRUE(driver().sees(message));
    driver().tap(GameHelper::getCenter());
    driver().wait(5);
    EXPECT_FALSE(driver().sees(message));
}

// "GameData" and 242 digits make 250 characters. With ".tmp" that is 254, within the usual limit
// of 255 for a file name; with ".damaged" it is 258, so the rename fails.
TEST_F(SaveFileTest, AnUnusableSaveThatCannotBeMovedIsNeverOverwritten) {
    // This name leaves room for the ending of the temporary file, but not for that of one set aside.
    identity.setFetionUserID(std::string(242, '7'));
    restart([&] { ASSERT_TRUE(Files::write(path(), "precious")); });
    data.enableScheduler();
    driver().wait(5);
    EXPECT_EQ(Files::read(path()), "precious");
    EXPECT_TRUE(shows("save_failed"));
}

// With no content there is nothing to rescue, so no copy may appear.
TEST_F(SaveFileTest, AnEmptyFileIsANewGameAndNothingToKeep) {
    restart([&] { Files::write(path(), ""); });
    EXPECT_TRUE(data.isNewGame());
    EXPECT_FALSE(Files::exists(path() + ".damaged"));
}

TEST_F(SaveFileTest, AFullDiskKeepsTheOldSaveSaysSoOnceAndIsOutlasted) {
    const std::string before = *Files::read(path());
    data.offsetUserCoins(55);
    data.enableScheduler();
    {
        // Half the size of the present save lets a write begin and then break off, which is harder
        // to survive than one that fails at once.
        const FullDisk disk(before.size() / 2);
        driver().wait(2.1f);
        EXPECT_TRUE(shows("save_failed"));
        driver().tap(GameHelper::getCenter());
        // Further ticks fail during these seconds, yet the message closed by the tap must stay
        // away.
        driver().wait(4);
        EXPECT_FALSE(shows("save_failed"));
    }
    // Compared before time moves on, so no later tick can have repaired the file. The next wait
    // lets one through, and 200 + 55 gives 255.
    EXPECT_EQ(Files::read(path()), before);
    EXPECT_FALSE(Files::exists(path() + ".tmp"));

    driver().wait(2);
    EXPECT_EQ(onDisk()["userInfo"]["coins"].text(), "255");
}

TEST_F(SaveFileTest, AReadOnlyDiskKeepsTheOldSaveAndSaysSo) {
    const std::string before = *Files::read(path());
    data.offsetUserCoins(55);
    data.enableScheduler();
    {
        const ReadOnlyFolder disk(Files::writableDirectory());
        // Without the right to mount, the save would succeed and the test would fail for the wrong
        // reason, so it is skipped.
        if (!disk.isReadOnly()) GTEST_SKIP() << "cannot mount a read-only folder here";
        driver().wait(2.1f);
        EXPECT_TRUE(shows("save_failed"));
        EXPECT_EQ(Files::read(path()), before);
    }
    driver().wait(2);
    EXPECT_EQ(onDisk()["userInfo"]["coins"].text(), "255");
}

TEST_F(SaveFileTest, AKeyMadeOnAFullDiskIsStoredBeforeTheSaveThatNeedsIt) {
    // An optional, because the limit has to start inside the restart's action and still hold while
    // the game loads afterwards.
    std::optional<FullDisk> disk;
    restart([&] {
        Files::remove(path());
        KeyValueStore::shared().remove("k_unique_id");
        // Comes last, as the removals above may have to write. With a limit of 0 no file can gain
        // a single byte.
        disk.emplace(0);
    });
    disk.reset();
    data.saveGameData();

    // Looks for the key in the raw bytes of each file. A save whose key was never stored could not
    // be opened after the next start.
    const auto holdsKey = [&](const fs::path& file) {
        return Files::read(file.string())->find(identity.getUniqueID()) != std::string::npos;
    };
    EXPECT_TRUE(std::ranges::any_of(fs::directory_iterator(Files::writableDirectory()), holdsKey));
    EXPECT_TRUE(onDisk().contains("userInfo"));
}

TEST_F(SaveFileTest, TheTickSavesOnlyBetweenResumingAndDropping) {
    data.offsetUserCoins(1);
    driver().wait(3);
    EXPECT_EQ(onDisk()["userInfo"]["coins"].text(), "200");

    data.enableScheduler();
    driver().wait(4.1f);
    EXPECT_EQ(onDisk()["userInfo"]["coins"].text(), "201");
    EXPECT_EQ(data.user.onlineSeconds, 4);
    EXPECT_NEAR(data.user.getExitTime(), Clock::now(), 1);

    // The first coin is saved by the dropping itself, giving 202. The second would make 203, but
    // neither the explicit save nor the tick may write it any more.
    data.offsetUserCoins(1);
    data.deleteDataManager();
    data.offsetUserCoins(1);
    data.saveGameData();
    driver().wait(3);
    EXPECT_EQ(onDisk()["userInfo"]["coins"].text(), "202");
}

TEST_F(SaveFileTest, MembersOfTheWrongKindLeaveAPlayableGame) {
    // A deep copy, since the loop below overwrites members in place and must not touch the running
    // game's data.
    const Dictionary sections = data.wrapGameData().deepCopy();
    for (const Value& wrong : {Value("text"), Value(Array::of({"1"}))}) {
        // Every member of every section has the wrong kind.
        for (const auto& [name, section] : sections) {
            for (const std::string& key : section.dictionary().keys()) section.dictionary().set(key, wrong);
        }
        restart([&] { Files::write(path(), encrypted(*JsonParser::stringFromInfo(sections))); });
        // These calls carry no expectation of their own: it is enough that they get through
        // sections whose members have the wrong kind. The two checks after them show that the game
        // still works.
        data.addOneBadgeCollect(1, true);
        data.prop.addCardInTemp(103, 1);
        data.luckyDraw.addGoldenBox({}, 1);
        data.luckyDraw.removeLevelupBox();
        data.coinInfo.addCoinInfo(1, 1);
        data.user.addDiamondUsage(true, 1, "test");
        data.purchase.appendOnePurchaseRecord("bill", "store");
        data.dailyMission.setAllPoint(50);
        data.runActivity.increaseSignDays();
        EXPECT_EQ(data.prop.getATempCard(), 103);
        EXPECT_TRUE(data.newWeapon.getWeaponunLock(WeaponCode::Basic));
    }
}

}  // namespace
}  // namespace lagoon
