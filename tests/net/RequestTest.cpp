/*
 * Checks the calls to the server from the canonical query and its signature up to what arrives at
 * the loopback server and what the callbacks get back. The first two tests use static functions
 * alone, while the others run with a player and mostly sign up first, because account calls need
 * the ID that this brings. keep gathers the replies in the order of their arrival, and settle()
 * lets the pending traffic finish before anything is compared. Signing up is a request too, so a
 * count of 1 after it means that nothing else was sent.
 */
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/JsonParser.h"
#include "platform/Analytics.h"
#include "support/ServerTest.h"

namespace lagoon {
namespace {

using testing::ElementsAre;
using Requests = ServerTest;

// The canonical form is what gets signed, so it has to agree with the server's down to its
// peculiarities. Names are sorted with capitals first, and each pair gets a leading ampersand. An
// empty value doubles the equals sign, a repeated name shows its last value each time, and "a=1=2"
// is cut to "a=1". A name without an equals sign disappears in the middle but stays at the end, as
// "k" and "flag" show.
TEST(CanonicalQuery, IsSortedAndKeepsTheServersOddities) {
    const std::pair<const char*, const char*> cases[]{
        {"fh_id=12&ac=list&challenge_type=2", "&ac=list&challenge_type=2&fh_id=12"},
        {"name=&b=1", "&b=1&name=="},
        {"a=1&a=2", "&a=2&a=2"},
        {"&b=1&&k&a=1=2", "&a=1&b=1"},
        {"b=1&B=2&flag", "&B=2&b=1&flag="},
    };
    for (const auto& [query, canonical] : cases)
        EXPECT_EQ(HttpManager::sortRequestStr(query), canonical) << query;
    EXPECT_FALSE(HttpManager::sortRequestStr(""));
}

TEST(ServerReply, IsLegalByItsShapeAlone) {
    // Only an object under "data" counts: a code of 5 does no harm, while a missing "data", a list
    // or a text there makes the reply illegal.
    EXPECT_TRUE(HttpManager::isSignatureLegal(R"({"code": 5, "data": {}})"));
    for (const char* reply :
         {"", "<html>", "[]", "null", R"({"code": 0})", R"({"data": []})", R"({"data": "x"})"}) {
        EXPECT_FALSE(HttpManager::isSignatureLegal(reply)) << reply;
    }
}

TEST_F(Requests, TheAccountIsAskedForWithTheDevicesIdAndThenSignsEveryCall) {
    // There is no account yet, so this call is not sent, not even later: the list below holds the
    // sign-up alone, and no reply comes.
    http.exchangeGive("early", keep);
    signUp();
    EXPECT_THAT(queries(""),
                ElementsAre("uuid=" + data.getDeviceUniqueID() + "&isNewUser=1&channel_id=10025&user_id=0"));
    EXPECT_TRUE(replies.empty());
    EXPECT_EQ(GameHelper::getLoginHash(), "");

    http.getChallengeRanks(2, keep);
    // The callback must not run inside the call, only once the traffic is processed.
    EXPECT_TRUE(replies.empty());
    settle();
    const LoopbackServer::Request request = server.requests().back();
    EXPECT_EQ(request.method + " " + request.script + " " + request.query,
              "POST challenge_rank.php fh_id=4711&ac=list&challenge_type=2");
    EXPECT_EQ(request.params.at("timestamp"), std::to_string(Clock::now()));
    EXPECT_EQ(request.signature, LoopbackServer::Signature::Valid);
    EXPECT_THAT(replies, ElementsAre(R"({"code":0,"data":{"success":1}})"));
}

TEST_F(Requests, TheServerNoticesAWrongKey) {
    signUp();
    // The account comes from the first server, and the address then moves to one with a different
    // secret. Everything but the key is in order, so the one wrong signature can only stem from
    // that.
    LoopbackServer other("another secret!!");
    platform::Analytics::setConfigParam("KvGiftCodeUrl", other.rootUrl());
    http.updateTimerGoods(keep);
    settle();
    EXPECT_EQ(other.wrongSignatures(), 1);
}

TEST_F(Requests, TypedTextCannotAddOrReplaceAParameter) {
    signUp();
    // The first name tries to bring in its own fh_id, the second mixes spaces, other scripts and
    // reserved signs, and the third is empty. All have to arrive unchanged, with the number of
    // parameters still at four.
    for (const char* name : {"a&fh_id=1", "海 风#?%d+", ""}) {
        http.updateUserName(name, keep);
        settle();
        const auto params = server.requests("userName.php").back().params;
        EXPECT_EQ(params.at("name"), name);
        EXPECT_EQ(params.at("fh_id"), "4711");
        EXPECT_EQ(params.size(), 4u);
    }
}

TEST_F(Requests, EachFormOfCallArrivesAsTheServerExpectsIt) {
    signUp();
    const Array friends = Array::of({"7"});
    data.badgeChangeInfo.set("item_2", "1");
    data.updateValueOfBadgeChangedItem();
    // Each row pairs a call with the script and query it must produce. The leading fh_id is left
    // out of the rows because the loop checks it separately.
    const std::pair<std::function<void()>, std::string> calls[]{
        {[&] { http.uploadPurchaseOrder("store", "3", "G", "D", keep); },
         "sync_order.php platform=store&order_id=3&order_date=D&goods_id=G"},
        {[&] { http.getBuyWeaponInfo(1407, keep); }, "newWeapon.php ac=getConsume&weaponId=1407"},
        {[&] { http.getfetionFriendsInfo(friends, keep); },
         "onlineFight.php ac=getFightFriendRank&friends=WyI3Il0K"},
        {[&] { http.InvientFriend(friends, keep); }, "friendGift.php ac=getInviteList&friends=WyI3Il0K"},
        {[&] { http.getOnlineFightFriendList(friends, keep); },
         "onlineFight.php ac=getFightFriendList&friends=WyI3Il0K"},
        {[&] { http.getOnlineFightRoom("1", "2", keep); },
         "onlineFight.php ac=getRoom&fh_id=1&rival_fh_id=2"},
        {[&] { http.receiveRankingRewardsWithType(9, keep); }, "reward.php ac=get_reward&type="},
        {[&] { http.validateIAP("o", "r+", "t", true, keep); },
         "receipt.php order_id=o&transaction_id=t&restore=1&receipt=r%2B"},
        {[&] { http.updataBadgeChange(keep); },
         "badge.php "
         "ac=sync_user_badges_x&white_whale=0&blue_whale=0&gold_whale=0&ex_exp=0&ex_gold=0&ex_energy=80"},
    };
    for (const auto& [call, expected] : calls) {
        call();
        settle();
        const LoopbackServer::Request request = server.requests().back();
        EXPECT_THAT(request.query, testing::StartsWith("fh_id=4711&"));
        // The prefix "fh_id=4711&" is 11 characters long, so the rest starts at index 11.
        EXPECT_EQ(request.script + " " + request.query.substr(11), expected);
        EXPECT_EQ(request.signature, LoopbackServer::Signature::Valid) << expected;
    }
    // Every call has to answer exactly once, whatever its form.
    EXPECT_EQ(replies.size(), std::size(calls));
}

TEST_F(Requests, ANewUserIsNamedByTheDeviceNeverByTheSavesKey) {
    http.createVarneNewUser(keep);
    settle();
    const std::vector<LoopbackServer::Request> sent = server.requests("request_code.php");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params.at("uuid"), data.getDeviceUniqueID());
    // The other ID is the key with which saves are encrypted, so it must not be sent as the name
    // of the user.
    EXPECT_NE(sent[0].params.at("uuid"), identity.getUniqueID());
}

TEST_F(Requests, AskingAboutNoFriendsSendsNothing) {
    http.getfetionFriendsInfo({}, keep);
    http.updatefetionFirendsInfo({}, keep);
    // Of the two calls only updatefetionFirendsInfo() reports the empty list, and it does so at
    // once, even without an account. The other one stays silent.
    EXPECT_THAT(replies, ElementsAre("no_friends"));

    signUp();
    http.updatefetionFirendsInfo({}, keep);
    http.InvientFriend({}, keep);
    settle();
    EXPECT_THAT(replies, ElementsAre("no_friends", "no_friends"));
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(Requests, WithoutANetworkOnlyAWaitingPlayerIsTold) {
    signUp();
    setOnline(false);
    http.updateTimerGoods(keep);
    // Offline, the callback gets an empty reply within the call itself, so nothing has to settle
    // first.
    EXPECT_THAT(replies, ElementsAre(""));
    EXPECT_FALSE(shows("refresh_waiting"));
    // A gift code is something the player waits for, so this call shows a message where the
    // background call did not. The empty callback must be tolerated.
    http.submitGiftCode("code", {});
    EXPECT_TRUE(shows("refresh_waiting"));
    EXPECT_EQ(server.requests().size(), 1u);
}

using WithoutAServer = PlayerTest;

TEST_F(WithoutAServer, BackgroundCallsAreSilentAndTheQueuesKeepTheirRecords) {
    // An ID left over from an earlier server must not bring the uploads to life when no server is
    // set.
    data.setFishID("from the days of a server");
    identity.checkServerVisitorFishID("0");
    HttpManager::sharedManager().uploadLoop();
    driver().settleNetwork();
    EXPECT_FALSE(shows("refresh_waiting"));
    driver().wait(120);
    // Records leave the queues only when they are uploaded, so after two more minutes they must
    // still be there.
    EXPECT_TRUE(data.coinInfo.hasRecordsToUpload());
    EXPECT_FALSE(data.user.isDiamondUsageDataEmpty());
}

TEST_F(Requests, TheLoadingIndicatorGoesWhateverBecomesOfTheCallback) {
    signUp();
    server.answerEverything({"", 500});
    for (const char* enabled : {"1", "0"}) {
        postNotification(notice::kChangeHttpEnable, enabled);
        // Two switch settings with two callbacks make four rounds. keep takes part in two of them
        // but records one reply, so one setting withholds the callback; the indicator has to go
        // and the message has to appear in all four.
        for (const HttpCallback& callback : {keep, HttpCallback()}) {
            http.submitGiftCode("code", callback);
            EXPECT_TRUE(Director::shared().runningScene()->childByTag(2013120302));
            play(0.5f);
            EXPECT_FALSE(Director::shared().runningScene()->childByTag(2013120302));
            EXPECT_TRUE(shows("refresh_waiting"));
        }
    }
    EXPECT_THAT(replies, ElementsAre(""));
}

TEST_F(Requests, ActivitiesAreAnsweredOnTheDevice) {
    // The right has to be bought first, since the gift claimed below belongs to it.
    data.runActivity.purchasedSpecialRight(3);
    http.getActivityInfo("giftOnline", keep);
    http.getActivityInfo("specialOffers", keep);
    http.receiveSpecialRightGift("card3", keep);
    http.receiveSpecialRightGift("card3", keep);
    // Four calls leave three replies, as the same gift claimed twice is answered only once. They
    // are there before settle(), so no traffic was needed.
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(ServerReply(replies[0]).data()["list"].array()[0]["gid"].text(), "10024");
    EXPECT_EQ(ServerReply(replies[1]).data()["content"].array()[0]["num"].text(), "130");
    EXPECT_EQ(replies[2], "");
    settle();
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(Requests, AReplysSignatureNestsThoseOfItsContainers) {
    // A list is signed like an object whose names are its indexes. The result stands as the value
    // of "b" in the outer text, while the empty list and the signature itself are left out.
    const std::string list = HttpManager::computeSignature("&0=x&1=y", true);
    EXPECT_EQ(HttpManager::computeResponseSignature(
                  R"({"data": {"b": ["x", "y"], "a": 1, "c": [], "fh_signature": "s"}})", true),
              HttpManager::computeSignature("&a=1&b=" + list, true));
}

TEST_F(Requests, BadRepliesChangeNothingButTheFailureCounts) {
    std::string manyMembers = R"({"list": {)";
    for (int member = 0; member < 100'000; ++member) manyMembers += formatText(R"("%d": 1,)", member);
    // The replies fail in different ways: no body, an error page, 17 MiB of blanks, nesting
    // 100,000 deep, more than 100,000 members, and valid JSON with the wrong types inside.
    const LoopbackServer::Reply badReplies[]{{""},
                                             {"<h1>Bad Gateway</h1>", 502},
                                             {std::string(17 << 20, ' ')},
                                             {std::string(100'000, '[')},
                                             {manyMembers + R"("last": 1}})"},
                                             {R"({"code": {}, "data": [{"fh_id": "1"}]})"}};
    signUp();
    data.user.addCoinsForSingleBullet(9);

    for (const LoopbackServer::Reply& reply : badReplies) {
        server.answerEverything(reply);
        // The failure counts may change, so they are removed before the comparison. The ID and the
        // key of the account are appended, so that a bad sign-up reply that replaced them would
        // show as well.
        const auto state = [&] {
            data.coinInfo.wrap()["k_data"]["1"].dictionary().remove("k_data_failed_time");
            data.user.getDiamondUsageDataById(1).remove("fail_count");
            return *JsonParser::stringFromInfo(data.wrapGameData()) + data.getFishID() + data.getUserKey();
        };
        const std::string before = state();
        http.uploadLoop();
        http.addUmengPushTag(1);
        signUp();
        EXPECT_EQ(state(), before) << reply.body.substr(0, 40);
    }
    // One upload for each bad reply shows that a failure does not keep the next round from trying
    // again.
    EXPECT_EQ(server.requests("diamond.php").size(), std::size(badReplies));
}

}  // namespace
}  // namespace lagoon
