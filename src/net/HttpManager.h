#pragma once

#include "data/InFlightMark.h"
#include "foundation/Prelude.h"
#include "net/HttpCallback.h"
#include "net/ServerReply.h"

namespace engine {
struct HttpResponse;
}

namespace lagoon {

/// How a request looks to the player while it runs, and whether it passes the kick-out gate.
struct RequestOptions {
    bool showLoading = false;
    bool dimScreen = false;
    bool blockTouches = false;
    bool checkKickOut = true;
};

/// The client of the game server: one operation for each call.
///
/// A call returns at once and hands the reply to its callback later. Unless it says otherwise it needs
/// the player's account, and without one it sends nothing and never calls back. Without a network, or
/// with no server configured, the callback gets the empty text inside the call.
///
/// The operations are grouped below as they are in the source files of net/.
class HttpManager {
public:
    using Text = std::string_view;

    static HttpManager& sharedManager();

    // ---- Signing and sending ----

    /// The server's root URL; empty when the game runs without a server.
    static std::string rootUrl();
    /// Whether there is a server, and a network to reach it by.
    static bool canReachServer();
    /// The URL of a script with its query, the time and the signature.
    static std::string signURL(Text script, Text query, bool useUserKey = true);
    static std::optional<std::string> computeRequestSignature(Text script, Text queryWithTime,
                                                              bool useUserKey);
    static std::optional<std::string> sortRequestStr(Text query);
    static std::string computeSignature(Text canonical, bool useUserKey);
    static std::optional<std::string> computeResponseSignature(Text reply, bool useUserKey);
    static std::string signInfo(const Dictionary& info, bool useUserKey);
    static std::optional<std::string> signArray(const Array& array, bool useUserKey);
    /// Whether a reply has the shape of one: see ServerReply. Replies carry no signature to check.
    static bool isSignatureLegal(Text reply, bool unused = false);

    void request(std::string url, HttpCallback callback, RequestOptions options = {});
    /// While the client is disabled, replies are withheld from their callbacks.
    void changeEnable(bool enabled) { enabled_ = enabled; }

    // ---- Answered on the device, inside the call ----

    void getActivityInfo(Text name, const HttpCallback& callback, bool unused = false);
    /// A gift that cannot be claimed is answered with the empty text.
    void receiveGift(Text activityKey, Text giftId, const HttpCallback& callback);
    void receiveSpecialRightGift(Text subType, const HttpCallback& callback);
    void addSpecialOffer(Text group, const HttpCallback& callback);

    // ---- The account ----

    /// Asks for an account, and so needs none.
    void checkServerFishID(Text userId, HttpCallback callback);
    void loginCheck(Text loginHash, HttpCallback callback);
    void updateUserName(Text name, HttpCallback callback);
    void downLoadFileYesOrNo(Text accountId, HttpCallback callback);

    // ---- Gifts, shop and rankings ----

    void exchangeGive(Text code, HttpCallback callback);
    void submitGiftCode(Text code, HttpCallback callback);
    void fetionGetShareGift(HttpCallback callback);
    void getBuyWeaponInfo(int weaponCode, HttpCallback callback);
    void getNewWeaponInfo(HttpCallback callback, bool showLoading);
    void updateProductData(HttpCallback callback);
    void updateTimerGoods(HttpCallback callback);
    void updatePurchaseMethod(HttpCallback callback);
    void updateGetSpecialRewards(HttpCallback callback);
    void getChallengeRanks(int challengeType, HttpCallback callback);

    // ---- Uploads ----

    /// Runs uploadLoop() in a second, and every five minutes after that.
    void enableUploadLoop();
    void disableUploadLoop();
    void uploadLoop();
    void uploadGameInfo() { uploadGameInfoWithBlock({}); }
    /// One upload of the statistics at a time; calls back only on success.
    void uploadGameInfoWithBlock(HttpCallback callback);
    void uploadGameInfo(HttpCallback callback);
    void updataSuperWeaponLockData(HttpCallback callback);
    void uploadCoinInfo(long recordId, HttpCallback callback);
    /// Answers false, and sends nothing, without an account or without such a record.
    bool submitDiamondUsage(long recordId, HttpCallback callback);
    void uploadPurchaseOrder(Text platform, Text orderId, Text goodsId, Text orderDate,
                             HttpCallback callback);
    void addUmengPushTag(int tag);
    void removeUmengPushTag(int tag);

    // ---- Payments ----

    /// A payment's result. The platform is 0 mmarket, 1 alipay, 2 cmgame or 3 unicom_app.
    void validateResult(Text orderId, Text tradeId, int platformType);
    void validateResult(Text payCode, Text orderId, Text tradeId, int platformType);
    void validateLastOrder();
    /// A negative key stands for the newest pending order.
    void makeValidateLater(long orderKey, float seconds);
    void makeValidateResult(Text orderKey);

    // ---- The backup of the save ----

    /// Blocks until the upload has ended; for the backup's worker thread.
    static void upLoadFileFromSever(Text url, Text fieldName, Text filePath, Text contentType, Text accountId,
                                    Text type);
    /// Calls back with the path of the downloaded archive, or with the empty text.
    void downLoadFileFromSever(Text url, Text accountId, Text unused, bool showMessage,
                               HttpCallback callback);

    // ---- Switched off: these send nothing and never call back ----

    void purchaseActivityReward(int /*sid*/, int /*count*/, Text /*payType*/, const HttpCallback&) {}
    void getCompensation(const HttpCallback&) {}
    void receiveCompensation(Text /*id*/, const HttpCallback&) {}
    void getServerTime(const HttpCallback&) {}
    void createNewUser(const HttpCallback&) {}
    void updateVIPInfo(const HttpCallback&) {}
    void submitFeedBack(Text /*content*/, const HttpCallback&) {}
    void updateVersionConfigData(Text /*version*/, const HttpCallback&) {}
    void uploadDeviceInfo() {}
    void checkGameFileUpdate(const HttpCallback&) {}
    void getUserServerNum(const HttpCallback&) {}
    void getUserServerNum();
    void updateFeedbackList(const HttpCallback&, bool /*showLoading*/) {}
    void updateFeedbackList();

    // ---- The rest of the server's interface, which no screen uses at present ----

    // Friends
    void getfetionFriendsInfo(const Array& friends, HttpCallback callback);
    void updatefetionFirendsInfo(const Array& friends, HttpCallback callback);
    void fetionGetGiftFriendList(const Array& friends, HttpCallback callback);
    void InvientFriend(const Array& friends, HttpCallback callback);
    void updateImmediateRankingData(const Array& friends, HttpCallback callback);
    void updateFetionFightRankingData(const Array& friends, HttpCallback callback);
    void getOnlineFightFriendRank(const Array& friends, HttpCallback callback);
    void getOnlineFightFriendList(const Array& friends, HttpCallback callback);
    void InvientFriendGetRwards(Text count, HttpCallback callback);
    void InvientFriendWithUserId(Text inviteId, HttpCallback callback);
    void fetionAcceptGiftFromFriend(Text presentId, HttpCallback callback);
    void fetionGiveGiftToFriend(Text receiptId, HttpCallback callback);
    // Fights
    void getOnlineFightRoom(Text player, Text rival, HttpCallback callback);
    void startOnlineFight(Text room, HttpCallback callback);
    void endOnlineFight(Text room, Text winner, HttpCallback callback);
    void checkOnlineFightProps(Text room, Text prop, HttpCallback callback);
    void useOnlineFightProps(Text room, Text prop, HttpCallback callback);
    void refreshOnlineFightProps(Text room, HttpCallback callback);
    void updateGameImmediateDialy(HttpCallback callback);
    void automaticFight(HttpCallback callback);
    void getMultiUserFightInfo(Text users, HttpCallback callback);
    void updateGameFightDialy(HttpCallback callback);
    void updateBeginFight(Text rival, HttpCallback callback, int weaponId);
    void updateOverFight(Text userHits, Text rivalHits, Text friendBattle, HttpCallback callback);
    void updateFightRankingAwardData(HttpCallback callback);
    void updateFightRankingData(Text rankType, HttpCallback callback);
    void updateFightUserData(HttpCallback callback);
    void receiveTermReward(HttpCallback callback);
    void getTermReward(HttpCallback callback);
    void updataFightGetAward(Text rewardType, HttpCallback callback);
    void updataFightAddEnergy(HttpCallback callback);
    // Challenges and rankings
    void isTimeToChallenge(HttpCallback callback);
    void isOKToStartChallenge(HttpCallback callback);
    void endChallenge(int score, int bulletsAll, int bulletsLeft, int coinsAll, int diamondsAll,
                      HttpCallback callback);
    void getTempChallengeRank(int type, int score, HttpCallback callback);
    void checkChallengeReward(int type, HttpCallback callback);
    void receiveChallengeReward(int type, int id, HttpCallback callback);
    void receiveChallengeRewards(HttpCallback callback);
    void getRankingDataByType(Text type, HttpCallback callback);
    void queryRankingRewards(HttpCallback callback);
    void receiveRankingRewardsWithType(int kind, HttpCallback callback);
    // Rewards
    void getDailyMissionContentData(HttpCallback callback);
    void getDailyMissionRewardData(HttpCallback callback);
    void getDailyMissionRewardById(int rewardId, HttpCallback callback);
    void finishOneMission(Text missionName, int value, HttpCallback callback);
    void getRewardsData(HttpCallback callback);
    void addOnlineRewardsData(int subType, HttpCallback callback);
    void getBadgeLotteryInfo(HttpCallback callback);
    void reduceBadgeLotteryTimes(HttpCallback callback);
    void updataBadgeChange(HttpCallback callback);
    // Shop
    void buyNewWeapon(int weaponCode, HttpCallback callback);
    void updateDiscountGoods(HttpCallback callback);
    void createOrderID(int count, Text goodsId, int num, HttpCallback callback);
    void validateIAP(Text orderId, Text receipt, Text transactionId, bool restore, HttpCallback callback);
    void updateSpecialOfferFlag();
    // Broadcasts and the player
    /// Answers whether the request was made.
    bool requestBroadcastData(bool isLogin, HttpCallback callback);
    void uploadRewardData(Text type, Text itemClass, Text id, Text num, HttpCallback callback);
    void updateUserTitleStatus(HttpCallback callback);
    void refreshUserControl(HttpCallback callback);
    void createVarneNewUser(HttpCallback callback);

private:
    friend class Immortal<HttpManager>;

    HttpManager();

    static void showNetworkFailure();
    void send(const std::string& url, HttpCallback callback, RequestOptions options);
    void response(const std::string& body, const HttpCallback& callback, bool loadingEnabled) const;
    static void downLoadFileResponse(const HttpResponse& reply, const std::string& path,
                                     const HttpCallback& callback);

    bool enabled_ = true;
    InFlightMark gameInfoUpload_;
    InFlightMark lockUpload_;
    InFlightMark tagAddition_;
    InFlightMark tagRemoval_;
    Owner observer_;
    Owner uploadTimer_;
};

}  // namespace lagoon
