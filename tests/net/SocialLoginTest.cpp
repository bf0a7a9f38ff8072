/*
 * Follows a player with a social account: logging in, backing the save up to the server,
 * installing it elsewhere, and being logged out by another device. logIn() is the common start and
 * turns the visitor into user 77, whom the server knows as 4711. The archive is therefore named
 * after 4711, while the entry inside carries 77. The watched notices tell how a login or a
 * download ended, and the files on disk show whether the save was touched.
 */
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Zip.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/UtilString.h"
#include "net/account/KickOutPrompt.h"
#include "support/ServerTest.h"

namespace lagoon {
namespace {

using testing::ElementsAre;

class SocialLogin : public ServerTest {
protected:
    // The steps depend on their order: the old data goes first, then the identity changes and asks
    // the server for its ID. The save of user 77 is loaded only after that answer has settled.
    void logIn() {
        data.deleteDataManager();
        identity.setVisitorLogin(false);
        identity.setFetionUserID("77");
        identity.checkServerFishID("77");
        settle();
        data.intializeData("77");
        play(0.5f);
    }

    std::string archivePath() const { return Files::writableDirectory() + "4711.zip"; }

    std::string zipped(const std::string& entry, std::string_view content) const {
        // The name differs from archivePath(), so that building a reply does not disturb the
        // checks that the downloaded archive is gone.
        const std::string path = Files::writableDirectory() + "made.zip";
        EXPECT_TRUE(Zip::write(path, entry, content));
        return *Files::read(path);
    }

    const std::vector<Value>& ready = watch(notice::kFetionControllerReadyToPlay);
    const std::vector<Value>& failedLogins = watch(notice::kFetionDidFailedLogin);
    const std::vector<Value>& failedDownloads = watch(notice::kFetionDidDownloadFile);
};

TEST_F(SocialLogin, AVisitorIsNeverBackedUp) {
    signUp();
    data.upLoadeZipFileGameData();
    settle();
    EXPECT_TRUE(queries("userData.php").empty());
    EXPECT_FALSE(Files::exists(archivePath()));
}

TEST_F(SocialLogin, ABackupMadeHereIsInstalledOnAnotherDevice) {
    logIn();
    data.offsetUserCoins(4800);
    data.enableScheduler();
    play(121);
    const LoopbackServer::Request upload = server.requests("userData.php").back();
    // The upload is a form with a file and carries no signature, unlike the ordinary calls.
    EXPECT_EQ(upload.signature, LoopbackServer::Signature::Absent);
    EXPECT_EQ(upload.form.at("file").contentType, "zodazuvoduz");
    EXPECT_EQ(upload.form.at("fh_id").content + upload.form.at("type").content, "4711upload");
    // The archive is only a means of transport and has to be removed once it is sent.
    EXPECT_FALSE(Files::exists(archivePath()));

    identity.checkGameFileUpdate();
    settle();
    // A last query that asks for the time shows that no download came after it.
    EXPECT_THAT(queries("userData.php").back(), testing::EndsWith("getLastTime"))
        << "our own backup is not fetched";

    restart([&] {
        // Without the local save and the recorded upload time this device looks like a new one, so
        // the same check now fetches the backup. The 4800 coins added above and the first 200 make
        // the 5000 expected below.
        Files::remove(identity.getGameFileFullPath("77"));
        KeyValueStore::shared().remove("77_uploade_time");
        identity.checkGameFileUpdate();
        settle();
    });
    EXPECT_EQ(data.getUserCoins(), 5000);
    EXPECT_EQ(ready.size(), 3u);
    EXPECT_TRUE(failedDownloads.empty());
}

TEST_F(SocialLogin, TheBackupTimeIsReadFromAReplyInPiecesAndOneUploadRunsAtATime) {
    logIn();
    server.answer("userData.php",
                  {.body = R"({"code": 0, "data": {"time": "1800000001"}})", .inPieces = true});
    data.upLoadeZipFileGameData();
    data.upLoadeZipFileGameData();
    settle();
    EXPECT_EQ(data.getUpLoadeTime(), "1800000001");
    EXPECT_EQ(server.requests("userData.php").size(), 2u) << "one at the load, and one of these";
}

TEST_F(SocialLogin, ABadBackupLeavesTheSaveAsItWas) {
    logIn();
    const std::string save = *DataManager::readFile("77");
    // Each reply gets past a different check: an empty body, a good archive with status 500, no
    // archive at all, an entry for another user, a save cut off after 101 characters, and a
    // correctly encrypted save with nothing in it.
    const LoopbackServer::Reply downloads[]{
        {""},
        {zipped("GameData77", save), 500},
        {"not an archive"},
        {zipped("GameData78", save)},
        {zipped("GameData77", save.substr(0, 101))},
        {zipped("GameData77", *DataManager::tripleEncrypt(identity.getUniqueID(), "{}"))}};
    for (const LoopbackServer::Reply& download : downloads) {
        server.answer("userData.php", download);
        identity.downloadGameFile();
        settle();
        // The file must be the same byte for byte, and the rejected archive must not stay behind.
        EXPECT_EQ(DataManager::readFile("77"), save);
        EXPECT_FALSE(Files::exists(archivePath()));
    }
    EXPECT_EQ(failedDownloads.size(), std::size(downloads));
    EXPECT_TRUE(shows("login_faile"));
}

TEST_F(SocialLogin, TheServersIdCannotNameAFileElsewhere) {
    server.answer("request_code.php",
                  {R"({"data": {"fh_id": "x/../victim", "user_key": "loopback-user-key"}})"});
    // The directory has to exist, or the path through "x/.." would lead nowhere and the file would
    // survive even without a check of the ID.
    std::filesystem::create_directory(Files::writableDirectory() + "x");
    Files::write(Files::writableDirectory() + "victim.zip", "precious");
    logIn();
    identity.downloadGameFile();
    settle();
    EXPECT_EQ(Files::read(Files::writableDirectory() + "victim.zip"), "precious");
    EXPECT_EQ(failedDownloads.size(), 1u);
}

TEST_F(SocialLogin, RefusedRepliesEndTheLoginInPlaceOfHangingIt) {
    logIn();
    server.answer("userData.php", {"oops"});
    server.answer("request_code.php", {R"({"data": {"fh_id": ""}})"});
    identity.checkGameFileUpdate();
    identity.checkServerFishID("77");
    settle();
    // Both requests are refused, and each has to report its own failure, or whoever waits for the
    // login would never hear of it.
    EXPECT_THAT(failedLogins, ElementsAre(Value("1"), Value("1")));
}

TEST_F(SocialLogin, ALoginElsewhereStopsAllCallsUntilThePlayerLogsInAgain) {
    logIn();
    EXPECT_EQ(KeyValueStore::shared().getText("login_hash_key"), "");
    server.answer("server.php", {R"({"code": 1})"});
    http.uploadGameInfoWithBlock(keep);
    http.updateTimerGoods(keep);
    settle();
    EXPECT_EQ(queries("server.php").back(), "fh_id=4711&ac=check_login&login_hash=loopback-login-hash");
    // Two calls were under way, but the player is to see a single prompt.
    EXPECT_EQ(driver().all<KickOutPrompt>().size(), 1u);
    const std::size_t requests = server.requests().size();
    http.uploadGameInfoWithBlock(keep);
    settle();
    // From here on calls are held back on the device, so the count at the server stands still.
    EXPECT_EQ(server.requests().size(), requests);

    // The refusal has to be withdrawn before the button is tapped, or the new login would be
    // followed by another prompt.
    server.forgetAnswers();
    driver().tap("确定");
    GameHelper::showLoading(true, true);
    settle();
    // The account's answer takes the loading indicator away at once, within the frames that deliver it,
    // not over a fade of a third of a second.
    driver().waitUntil(
        "the end of the loading indicator", [&] { return !driver().sees("loading"); }, 0.1f);
    http.uploadGameInfoWithBlock(keep);
    settle();
    // Only the call after the new login is answered; those made while the player was logged out
    // leave no reply behind.
    EXPECT_EQ(replies.size(), 1u);

    Director::shared().runningScene()->addChild(GameHelper::showKickOutPrompt());
    driver().tap("退出");
    EXPECT_TRUE(Director::shared().hasEnded());
}

TEST_F(SocialLogin, TheInvitationLinkCarriesATimedToken) {
    for (const char* setting : {"invitation_url=https://invite.example/jump", "invitation_salt=salt",
                                "ios_jump_id=i", "android_jump_scheme=a", "social_app_id=9"}) {
        EXPECT_FALSE(platform::Settings::current().assign(setting));
    }
    // The token is the MD5 of the salt followed by the time, here "salt" and "1768392000". The
    // whole link can be compared because the test expects the clock to stand at that second.
    const std::string key = "time=1768392000&token=" + UtilString::stringMD5("salt1768392000");
    EXPECT_EQ(identity.getJumpUrl(),
              "https://invite.example/jump?gamecenterKey=" + UtilString::base64Encode(key) +
                  "&pf=invite&inviteId=0&gameData=" +
                  UtilString::base64Encode("iosJumpParam=i://&androidJumpParam=a://9&gameInfo="));
}

}  // namespace
}  // namespace lagoon
