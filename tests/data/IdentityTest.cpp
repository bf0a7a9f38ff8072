/*
 * Checks who the player is to the game and how it talks to the social service. A recording
 * activity stands in for the platform: a test puts canned replies into its answers, calls the
 * game, then reads the recorded calls or the notifications that came back. Ids, names and
 * portraits are covered as well, including ids that must never become file paths.
 */
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "support/PlayerTest.h"

namespace lagoon {
namespace {

using testing::ElementsAre;
using Identity = PlayerTest;

std::vector<std::string> textsOf(const RecordingActivity::Call& call) {
    std::vector<std::string> texts;
    for (const platform::ActivityValue& argument : call.arguments)
        texts.push_back(std::get<std::string>(argument));
    return texts;
}

TEST_F(Identity, AVisitorsKeyIsMadeOnceAndASocialUsersFollowsFromTheId) {
    const std::string key = identity.getUniqueID();
    EXPECT_THAT(key, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(KeyValueStore::shared().getText("k_unique_id"), key);
    EXPECT_NE(key, data.getDeviceUniqueID());

    identity.setVisitorLogin(false);
    identity.setFetionUserID("abc");
    // The MD5 sum of "abc", so a social user's key depends on the id alone. The visitor's key is
    // kept meanwhile and returns with the visitor login.
    EXPECT_EQ(identity.getUniqueID(), "900150983cd24fb0d6963f7d28e17f72");
    identity.setVisitorLogin(true);
    EXPECT_EQ(identity.getUniqueID(), key);
}

TEST_F(Identity, AnIdCannotNameAFileElsewhere) {
    // The last id needs its length, because the zero byte would otherwise end the text after one
    // character.
    for (const std::string& id :
         {std::string(), std::string("/../x"), std::string("a/b"), std::string("0\0x", 3)}) {
        EXPECT_EQ(identity.getGameFileFullPath(id), "");
        EXPECT_FALSE(DataManager::readFile(id));
        EXPECT_EQ(GameHelper::getUserAvatarFilePath(id), "");
    }
    EXPECT_FALSE(DataManager::writeFile("text", "../escaped"));
}

TEST_F(Identity, TheReturnFromAShareIsAnnouncedOnce) {
    const auto& finished = watch(notice::kShareDidFinish);
    identity.shareDidStarted(2);
    postNotification(notice::kDidEnterForeground);
    postNotification(notice::kDidEnterForeground);
    EXPECT_THAT(finished, ElementsAre(Value("2")));
}

TEST_F(Identity, NamesFallBackAndAreCutBetweenCharacters) {
    activity().answers["getLoadedUserInfo"] = R"({"k_fetion_nickname": "", "k_fetion_localname": "Me"})";
    activity().answers["getLoadedFriendsInfo"] = R"({"7": {"k_fetion_nickname": "a海海海海海"}})";
    // The player's empty nickname gives way to the local name. An id without a known name is shown
    // itself.
    EXPECT_EQ(GameHelper::getUserName("0"), "Me");
    // At most 15 bytes stay. The letter and four characters of three bytes make 13, and a fifth
    // would make 16, so the cut falls before it.
    EXPECT_EQ(GameHelper::cutNewUserName("7"), "a海海海海..");
    EXPECT_EQ(GameHelper::cutNewUserName("123456789012345"), "123456789012345");
    EXPECT_EQ(GameHelper::cutNewUserName("1234567890123456"), "123456789012345..");
    // The three look-ups above share one request for the friends.
    EXPECT_EQ(activity().callsOf("getLoadedFriendsInfo").size(), 1u);
}

TEST_F(Identity, AMessageToNobodyGoesToSomeFriendOrFails) {
    const auto& results = watch(notice::kFetionDidSendFaeMessage);
    activity().answers["sendMsgToFriendsByGame"] = true;
    EXPECT_FALSE(GameHelper::fetionFriendSendFaeMessage("", "a", "b", "c", "d", "e", "f"));
    EXPECT_THAT(results, ElementsAre(Value("0")));

    // The empty result of the first attempt must not be remembered, or this friend would not be
    // found.
    activity().answers["getLoadedFriendsInfo"] = R"({"7": {"k_fetion_id": "7"}})";
    EXPECT_TRUE(GameHelper::fetionFriendSendFaeMessage("", "a", "b", "c", "d", "e", "f"));
    const auto calls = activity().callsOf("sendMsgToFriendsByGame");
    ASSERT_EQ(calls.size(), 1u);
    // The friend's id comes first, then the six texts in order, the time of the test clock as year
    // to second, and an empty text.
    EXPECT_THAT(textsOf(calls[0]), ElementsAre("7", "a", "b", "c", "d", "e", "f", "20260114120000", ""));
}

TEST_F(Identity, OnlyAShareThatThePlayerAskedForReportsItsResult) {
    GameHelper::fetionLogin();
    // The silent kind goes first, as a message already on the screen would spoil the check that
    // none appears.
    for (const char* kind : {"1", "0"}) {
        GameHelper::fetionShareMoments("", "", "", "", "", "", kind);
        postNotification(notice::kFetionDidShareMoments, "1");
        EXPECT_EQ(shows("fetion_share_success"), kind[0] == '0');
    }
}

TEST_F(Identity, PortraitsAreWithheldWhileANewOneIsOnItsWay) {
    activity();
    std::filesystem::create_directory(GameHelper::getUserAvatarSavePath());
    driver().shot(GameHelper::getUserAvatarSavePath() + "7.png");
    EXPECT_TRUE(GameHelper::getUserAvatarByFetionID("7"));
    EXPECT_FALSE(GameHelper::getUserAvatarByFetionID("8"));
    // The old picture is still on the disk, but it is held back until setUserAvatarFilePath()
    // reports the new one.
    GameHelper::fetionGetUserPortrait();
    EXPECT_FALSE(GameHelper::getUserAvatarByFetionID("7"));
    GameHelper::setUserAvatarFilePath("0", "", true, 0, 1);
    EXPECT_TRUE(GameHelper::getUserAvatarByFetionID("7"));

    // An empty list sends no request, so the first recorded call is the one for both friends,
    // joined by a comma.
    GameHelper::fetionGetFriendsPortrait(Array());
    GameHelper::fetionGetFriendsPortrait(Array::of({"7", "8"}));
    EXPECT_THAT(textsOf(activity().callsOf("getFriendsPortrait").at(0)), ElementsAre("7,8"));
}

}  // namespace
}  // namespace lagoon
