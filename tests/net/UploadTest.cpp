/*
 * Drives the game's uploads against a local server and compares what arrived with what is still
 * queued. A test puts records into the player's data, provides an account with `signUp()`, lets
 * time pass with `play()` or `settle()`, then reads the requests back through `queries()` and
 * `count()`. Coins, diamonds, purchases, statistics and push tags are covered, with their retries
 * and spacing.
 */
#include "net/CoinInfoUploader.h"
#include "support/ServerTest.h"

namespace lagoon {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using Kind = CoinInfoUploader::CoinInfoType;

class Uploads : public ServerTest {
protected:
    int count(const std::string& script) const { return static_cast<int>(server.requests(script).size()); }
    int pendingPurchases() { return data.purchase.wrapData()["k_data"].dictionary().size(); }

    CoinInfoUploader& coins = CoinInfoUploader::getInstance();
};

TEST_F(Uploads, WhatWasQueuedWithoutAnAccountDrainsAfterARestartAndThenAllIsQuiet) {
    // The clock stands still between the set-up and these calls, so one string serves the records
    // of both.
    const std::string time = std::to_string(Clock::now());
    coins.appendCoinInfo(Kind::LuckyBox, 70);
    // An amount of zero queues nothing: the lucky box gets id 2 after the starting coins' id 1,
    // and no third record is sent.
    coins.appendCoinInfo(Kind::FreeCoins, 0);
    data.user.addDiamondUsage(false, 500, "buy", "", {{"platform", "store"}, {"trade_id", "a&b"}});
    restart();
    signUp();
    http.enableUploadLoop();
    play(15);

    EXPECT_THAT(queries("coin_info.php"),
                testing::UnorderedElementsAre("fh_id=4711&id=1&type=1&value=200&time=" + time,
                                              "fh_id=4711&id=2&type=11&value=70&time=" + time));
    EXPECT_THAT(queries("diamond.php"),
                testing::UnorderedElementsAre(
                    "fh_id=4711&diamond=10&is_reduce=0&type=initDiamondCount&data=no_data&time=" + time +
                        "&id=1&currentDiamond=10",
                    EndsWith("&id=2&currentDiamond=10&platform=store&trade_id=a%26b")));
    EXPECT_FALSE(data.coinInfo.hasRecordsToUpload());
    EXPECT_TRUE(data.user.isDiamondUsageDataEmpty());

    // The first statistics go out soon after the loop starts. At 15 + 280 = 295 seconds the next
    // are not yet due; at 305 they have gone.
    const int requests = count("");
    play(280);
    EXPECT_EQ(count(""), requests);
    play(10);
    EXPECT_EQ(count(""), requests + 1) << "the statistics, five minutes after the first";
}

/// The real launch, in place of the empty stage.
class LaunchWithServer : public Uploads {
    // Skips the inherited set-up, so no visitor is loaded yet and the launch itself has to find or
    // make the player.
    void SetUp() override {}
};

TEST_F(LaunchWithServer, AVisitorGetsOneAccountAndTheFirstCoinsAreReported) {
    battle();
    settle();
    EXPECT_EQ(data.getFishID(), LoopbackServer::kAccountId);
    // Started by hand, because a launch that begins without an account starts no uploads, as the
    // next test shows.
    http.uploadLoop();
    play(20);
    EXPECT_EQ(count("request_code.php"), 1);
    EXPECT_THAT(queries("coin_info.php"), testing::Contains(testing::HasSubstr("&type=1&value=200&")));
    EXPECT_FALSE(data.coinInfo.hasRecordsToUpload());
    EXPECT_TRUE(data.user.isDiamondUsageDataEmpty());
}

TEST_F(LaunchWithServer, ANewVisitorAsksForAnAccountButStartsNoUploadsInThatLaunch) {
    driver().launch();
    play(20);
    EXPECT_EQ(count("request_code.php"), 1);
    EXPECT_EQ(count("gameinfo.php"), 0) << "the account came after the launch";
}

TEST_F(LaunchWithServer, AReturningPlayerAsksForNoAccountAndUploadsASecondAfterTheLogo) {
    constexpr float kLogoSeconds = 1.95f;
    // The stored account must be in place before the launch, which otherwise asks the server for
    // one.
    identity.setFetionUserID(FetionController::kVisitorUserID);
    data.setFishID(LoopbackServer::kAccountId);
    data.setUserKey(LoopbackServer::kUserKey);
    driver().launch();
    // The upload is due a second after the logo, at 2.95. The checks stand half a second to either
    // side, at 2.45 and 3.45.
    play(kLogoSeconds + 0.5f);
    EXPECT_EQ(count("gameinfo.php"), 0);
    play(1);
    EXPECT_EQ(count("gameinfo.php"), 1);
    EXPECT_EQ(count("request_code.php"), 0);
}

TEST_F(Uploads, StatisticsGoOneAtATimeAndCallBackOnlyOnSuccess) {
    data.user.setLevel(4);
    data.setSuperWeaponAvailable(SuperWeaponType::Torpedo);
    data.setSuperWeaponAvailable(SuperWeaponType::Tide);
    data.addEnergy(15);
    data.addFish(2);
    data.addGoldFish(3);
    data.addFishCoins(40);
    data.addTime(50);
    data.addEXP(6);
    data.user.addCoinsForSingleBullet(30);
    signUp();
    // Code 1 is a refusal. Of the two calls below, the second finds the first under way and sends
    // nothing, so one request arrives and `keep` hears of neither.
    server.answer("gameinfo.php", {R"({"code": 1, "data": {}})"});
    http.uploadGameInfoWithBlock(keep);
    http.uploadGameInfoWithBlock(keep);
    settle();
    EXPECT_THAT(
        queries("gameinfo.php"),
        ElementsAre("fh_id=4711&z_gold=200&z_total_gold=40&z_catchFishNum=2&z_shaWhaTotalNum=3&z_gameTime=50&"
                    "z_perCannon=30"
                    "&z_level=4&z_gas=7&z_exp=6&z_diamond=10&z_cannon_level=10,20&z_super_weapon=0,1,3"));
    EXPECT_TRUE(replies.empty());

    // With the healthy reply back, a third call goes out, so the refusal has also freed the way
    // for the next upload.
    server.forgetAnswers();
    http.uploadGameInfoWithBlock(keep);
    settle();
    EXPECT_EQ(replies.size(), 1u);
}

TEST_F(Uploads, TheSaveTickStartsAnUploadEveryFiveMinutes) {
    signUp();
    // 149 ticks of 2 seconds make 298, just short of 300; the 150th reaches it.
    for (int tick = 0; tick < 149; ++tick) data.performScheduler(2);
    settle();
    EXPECT_EQ(count("gameinfo.php"), 0);
    data.performScheduler(2);
    settle();
    EXPECT_EQ(count("gameinfo.php"), 1);
}

TEST_F(Uploads, ARecordThatKeepsFailingIsGivenUp) {
    signUp();
    server.answer("coin_info.php", {"oops", 500});
    server.answer("diamond.php", {R"({"code": 0, "data": {"success": false}})"});
    server.answer("sync_order.php", {R"({"code": 0, "data": {"order_id": "0"}})"});
    data.purchase.appendOnePurchaseRecord("bill", "store");
    coins.uploadCoinInfo();
    data.user.commitDiamondUsageData();
    // Long enough for the purchase, whose four attempts a minute apart take three minutes. The
    // totals include the first attempt, so the coin record is retried 20 times before it is
    // dropped.
    play(260);
    EXPECT_EQ(count("coin_info.php"), 21);
    EXPECT_EQ(count("diamond.php"), 6);
    EXPECT_EQ(count("sync_order.php"), 4);
    EXPECT_TRUE(!data.coinInfo.hasRecordsToUpload() && data.user.isDiamondUsageDataEmpty() &&
                pendingPurchases() == 0);
}

TEST_F(Uploads, ARecordOnItsWayToASlowServerIsNotSentAgain) {
    signUp();
    server.answerWith("coin_info.php", [](const LoopbackServer::Request& request) {
        const bool slow = request.params.at("id") == "1";
        return LoopbackServer::Reply{R"({"code": 0, "data": {}})", 200,
                                     std::chrono::milliseconds(slow ? 3000 : 0)};
    });
    coins.uploadCoinInfo();
    coins.appendCoinInfo(Kind::LuckyBox, 70);
    // The server delays in real time, so the limit is real time too, not the game's clock. It ends
    // about 500 ms before the slow reply can come, which keeps record 1 on its way for the checks
    // below.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(2500);
    while (data.coinInfo.getCoinInfo(2) && std::chrono::steady_clock::now() < deadline) driver().wait(0.1f);
    ASSERT_FALSE(data.coinInfo.getCoinInfo(2)) << "the quick reply came before the slow one";
    ASSERT_TRUE(data.coinInfo.getCoinInfo(1));

    // The quick reply moves the queue on to what is left, which is still on its way; so does the next
    // statistics upload.
    driver().wait(6);
    coins.checkBeforeUploadGameInfo();
    play(6);
    // Each once; the two were on their way together, so either may have arrived first.
    EXPECT_THAT(queries("coin_info.php"),
                testing::UnorderedElementsAre(testing::HasSubstr("&id=1&"), testing::HasSubstr("&id=2&")));
    EXPECT_FALSE(data.coinInfo.hasRecordsToUpload());
}

TEST_F(Uploads, PurchasesGoAMinuteApart) {
    signUp();
    data.purchase.appendOnePurchaseRecord("first", "store");
    data.purchase.appendOnePurchaseRecord("second", "store");
    // 59 seconds let only the first purchase through; 61 also the second.
    play(59);
    EXPECT_THAT(queries("sync_order.php"), ElementsAre(EndsWith("goods_id=first")));
    play(2);
    EXPECT_EQ(count("sync_order.php"), 2);
    EXPECT_EQ(pendingPurchases(), 0);
}

TEST_F(Uploads, ARequestThatIsNotSentOrNotAnsweredBlocksNothingAndCostsNoRecord) {
    const auto tryEverything = [&] {
        data.purchase.startUploadLoop();
        http.uploadLoop();
        http.addUmengPushTag(2);
        settle();
    };
    data.userDefault.setValueForKey("super_weapon_lock", true);
    data.purchase.appendOnePurchaseRecord("bill", "store");
    tryEverything();  // no account
    signUp();
    setOnline(false);
    tryEverything();
    setOnline(true);
    http.changeEnable(false);
    tryEverything();
    // Three rounds have delivered nothing, yet no failure is counted against a record. `value()`
    // would also throw if the coin record had been dropped.
    EXPECT_EQ(data.coinInfo.getCoinInfo(1).value().failures, 0);
    EXPECT_FALSE(data.user.getDiamondUsageDataById(1).contains("fail_count"));
    EXPECT_TRUE(data.purchase.wrapData()["k_failed_data"].dictionary().empty());

    http.changeEnable(true);
    server.answer("superweapon.php", {R"({"code": 1})"});
    tryEverything();
    // Four rounds leave only two requests for each of these scripts.
    for (const char* script :
         {"sync_order.php", "gameinfo.php", "diamond.php", "addTag.php", "superweapon.php"}) {
        EXPECT_EQ(count(script), 2) << script;
    }
    EXPECT_EQ(pendingPurchases(), 0);
    EXPECT_FALSE(data.userDefault.getBoolValueForKey("super_weapon_lock"));
}

TEST_F(Uploads, PushTagsAreSentOnlyWhenTheyChange) {
    signUp();
    // The five calls need two requests: removing an absent tag, adding a present one and removing
    // it a second time send nothing.
    for (const bool add : {false, true, true, false, false}) {
        add ? http.addUmengPushTag(2) : http.removeUmengPushTag(2);
        settle();
        EXPECT_EQ(data.isUmengPushTagAdded(2), add);
    }
    EXPECT_THAT(queries("addTag.php"), ElementsAre("fh_id=4711&tag=notify_fighted_close"));
    EXPECT_EQ(count("removeTag.php"), 1);
}

}  // namespace
}  // namespace lagoon
