/*
 * Checks how the platform layer treats input from outside: settings given as assignments or read
 * from a file, online parameters, and addresses to open. Bad settings have to be refused with a
 * message, and unsuitable addresses dropped.
 */
#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "platform/Analytics.h"
#include "platform/Settings.h"
#include "support/GameTest.h"

namespace lagoon {
namespace {

using testing::HasSubstr;
using testing::Not;
using Platform = GameTest;

TEST_F(Platform, ABadSettingIsRefusedByNameWithoutQuotingItsValue) {
    platform::Settings settings;
    // Every value holds "hush", so a message that quotes its input fails the test. The analytics
    // key here has the accepted length of 24, so it is its characters that are refused.
    for (const char* assignment :
         {"colour=hush", "store=hush", "archive_key=hush", "model_key=hush", "server_url=file:///hush/",
          "server_url=https://hush", "application_secret=hush", "parameter_salt=hush",
          "analytics_key=hushhushhushhushhushhush", "hush"}) {
        EXPECT_THAT(settings.assign(assignment), testing::Optional(Not(HasSubstr("hush")))) << assignment;
    }
    EXPECT_EQ(settings.serverUrl, "");
    for (const char* assignment : {"application_secret=0123456789abcdef", "parameter_salt=0123456789abcde",
                                   "analytics_key=0123456789abcdef01234567"}) {
        EXPECT_EQ(settings.assign(assignment), std::nullopt) << assignment;
    }
    // Only the first "=" divides the name from the value; the later one stays in the address.
    EXPECT_EQ(settings.assign("server_url=https://example.test/?a=b/"), std::nullopt);
    EXPECT_EQ(settings.serverUrl, "https://example.test/?a=b/");
}

TEST_F(Platform, SettingsAndOnlineParametersComeFromTheDataFolder) {
    // Makes the data folder that the writes below need.
    driver();
    const std::string path = Files::writableDirectory() + "settings.json";
    platform::Settings settings;
    Files::write(path, R"({"store": "fail"})");
    EXPECT_EQ(settings.readFile(path), std::nullopt);
    EXPECT_EQ(settings.store, "fail");
    Files::write(path, R"({"store": 1})");
    EXPECT_THAT(settings.readFile(path), testing::Optional(HasSubstr(path)));

    Files::write(Files::writableDirectory() + "online-parameters.json", R"({"key": "值"})");
    platform::Analytics::updateOnlineConfig();
    EXPECT_EQ(platform::Analytics::getConfigParams("key"), "值");
    EXPECT_EQ(platform::Analytics::getConfigParams("other"), "");
}

TEST_F(Platform, OnlyWebAddressesAreOpened) {
    // Installed first, so that the openings below are recorded.
    activity();
    for (const char* url : {"https://example.test/a b;c", "file:///etc/passwd", "--help", ""})
        platform::openUrl(url);
    EXPECT_THAT(activity().openedUrls, testing::ElementsAre("https://example.test/a b;c"));
}

}  // namespace
}  // namespace lagoon
