/*
 * Covers what the game opens or fetches to stay current: the page of a new version, a table of
 * strings and a picture. The dialog tests feed in version data and tap the buttons, while the
 * download tests change the server's answer from round to round. In both downloads a failed reply
 * must leave no trace, and a notice goes out only for a file that was stored.
 */
#include "engine/io/Files.h"
#include "foundation/codes/Notifications.h"
#include "net/downloads/DownloadPic.h"
#include "net/downloads/LocalizeFileDownload.h"
#include "net/update/UpdateDialog.h"
#include "platform/Analytics.h"
#include "support/ServerTest.h"

namespace lagoon {
namespace {

using testing::ElementsAre;

class Updates : public ServerTest {
protected:
    void offerVersion(const char* url, bool forced) {
        data.versionUpdate.setVersionUpdateData(
            {{"need_update", "1"}, {"show_update", "2"}, {"force_update", forced ? "1" : "0"}, {"url", url}});
        VersionUpdateController& versions = VersionUpdateController::sharedController();
        versions.initData();
        // The data has to be set before initData(), which makes it count. A failed assertion
        // leaves only this function, so the calling test would go on without a dialog.
        ASSERT_TRUE(versions.shouldShowUpgradeDialog() && !versions.shouldShowUpgradeButton());
        Director::shared().runningScene()->addChild(versions.generateUpdateDialog(
            versions.isForceUpdate(),
            [this](const Dictionary& answer) { keep(answer["upgrade_button_type"].text()); }));
    }
};

TEST_F(Updates, TheDialogOpensThePageAsOftenAsAskedAndCloses) {
    activity();
    EXPECT_FALSE(VersionUpdateController::sharedController().shouldShowUpgradeDialog());
    offerVersion("https://example.org/new", false);
    // OK leaves the dialog open, so two taps open the page twice. The second tap on the close
    // button falls into the closing and must not answer again, which leaves "2", "2", "1".
    for (const char* button : {"OK", "OK", "achievement_close", "achievement_close"}) driver().tap(button);
    driver().wait(0.3f);
    EXPECT_THAT(replies, ElementsAre("2", "2", "1"));
    EXPECT_THAT(activity().openedUrls, ElementsAre("https://example.org/new", "https://example.org/new"));
    EXPECT_FALSE(driver().first<UpdateDialog>());
}

TEST_F(Updates, AForcedDialogCannotBeClosedAndOpensOnlyWebPages) {
    activity();
    // The address is not a web page, so the tap on OK must open nothing.
    offerVersion("file:///etc/passwd", true);
    EXPECT_FALSE(driver().sees("achievement_close"));
    driver().tap("OK");
    EXPECT_TRUE(activity().openedUrls.empty());
}

TEST_F(Updates, AStringTableIsRecordedOnlyOnceItHasComeWhole) {
    const auto& finished = watch(LocalizeFileDownload::kFinishedNotification);
    const std::string path = Files::writableDirectory() + "localize/en.plist";
    // The braces are doubled because fmt reads single ones as placeholders; {0} inserts the
    // server's address in both entries. "EN" has to match the player's "en" despite the capitals.
    platform::Analytics::setConfigParam(
        "localizedFileUpdateUrl",
        fmt::format(
            R"({{"timestamp": 50, "data": [{{"language": "cn", "url": "{0}cn"}}, {{"language": "EN", "url": "{0}en"}}]}})",
            server.rootUrl()));
    // The 404 and the empty body are not recorded, so the next init() asks again. The third round
    // stores the table, and the fourth finds its timestamp known and sends nothing: three
    // requests, one notice.
    for (const LoopbackServer::Reply& reply :
         {LoopbackServer::Reply{"Not found", 404}, {""}, {"table"}, {"never asked for"}}) {
        server.answer("en", reply);
        LocalizeFileDownload::getInstance().init();
        settle();
    }
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_EQ(finished.size(), 1u);
    EXPECT_EQ(Files::read(path), "table");
    EXPECT_EQ(data.localizeFile.getSavePath(DataClassLocalizeFile::LANGUAGE_EN), path);
}

TEST_F(Updates, APictureReplacesTheLastOneButAnErrorPageDoesNot) {
    const auto& announced = watch(notice::kAddSprite);
    DownloadPic download;
    // Two pictures arrive and are announced; the error page neither replaces "two" nor sends a
    // third notice.
    for (const LoopbackServer::Reply& reply : {LoopbackServer::Reply{"one"}, {"two"}, {"Not found", 404}}) {
        server.answer("picture", reply);
        download.request(server.rootUrl() + "picture");
        settle();
    }
    EXPECT_EQ(Files::read(download.path()), "two");
    EXPECT_EQ(announced.size(), 2u);
}

}  // namespace
}  // namespace lagoon
