/*
 * Passes the game's social requests to Java methods of the Android activity and shows the player
 * how a share ended. Plain requests go through tell(), questions through askText() or askInfo(),
 * and shares and invitations through offer(), whose bool says only whether Java accepted the
 * request. The outcome of a share comes separately, as a notification to the handlers that
 * fetionNotificationObserver() registers; fetionLogin() does so before it asks for the login. The
 * answers about friends and about all users are kept in static dictionaries.
 */
#include "data/TimeStamp.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/JsonParser.h"
#include "platform/Activity.h"

namespace lagoon {
namespace {

using Text = GameHelper::Text;

constexpr Text kJavaString = "Ljava/lang/String;";

void tell(Text method) { platform::call({method, "()V"}); }

std::string askText(Text method) {
    // The caller cannot tell a call without an answer from an empty answer: both give "".
    return platform::ask<std::string>({method, "()Ljava/lang/String;"}).value_or("");
}

Dictionary askInfo(Text method) { return JsonParser::infoFromString(askText(method)); }

/// Calls a method that takes nothing but texts and answers whether it accepts them.
bool offer(Text method, std::initializer_list<Text> texts) {
    std::string parameters;
    std::vector<platform::ActivityValue> arguments;
    for (const Text text : texts) {
        // One descriptor for each text, so two texts give
        // "(Ljava/lang/String;Ljava/lang/String;)Z". The signature follows the argument count, and
        // Java needs a method with exactly that many strings.
        parameters += kJavaString;
        arguments.emplace_back(std::string(text));
    }
    return platform::ask<bool>({method, "(" + parameters + ")Z"}, arguments).value_or(false);
}

void showShareResult(const Value& succeeded) {
    GameHelper::showMessage(GameHelper::getStringByKey(
        BoolValueFromString(succeeded) ? "fetion_share_success" : "fetion_share_failed"));
}

}  // namespace

void GameHelper::fetionLogin() {
    fetionNotificationObserver();
    tell("login");
}

void GameHelper::fetionNotificationObserver() {
    sharedHelper().observe(notice::kFetionDidShareMoments, didShareMoments);
    sharedHelper().observe(notice::kFetionDidSendFaeMessage, didSendFaeMessage);
}

void GameHelper::didSendFaeMessage(const Value& succeeded) { showShareResult(succeeded); }

void GameHelper::didShareMoments(const Value& succeeded) {
    // The kind is the one stored by the latest fetionShareMoments(); kind 1 shows no message,
    // whether the share succeeded or not.
    constexpr int kSilentShare = 1;
    if (sharedHelper().momentsShareKind != kSilentShare) showShareResult(succeeded);
}

void GameHelper::fetionGetUserInfo() { tell("getUserInfo"); }

void GameHelper::fetionGetFriends(bool showLoading) {
    if (showLoading) GameHelper::showLoading(true, true);
    tell("getFriends");
}

Dictionary GameHelper::fetionGetLoadedUserInfo() { return askInfo("getLoadedUserInfo"); }

Dictionary GameHelper::fetionGetLoadedFriendsInfo() {
    static Dictionary friends;
    // An empty answer is not kept, so the next call asks again; once there are friends, the list
    // is not fetched anew.
    if (friends.empty()) friends = askInfo("getLoadedFriendsInfo");
    return friends;
}

Dictionary GameHelper::fetionGetAllUserInfo() {
    // Starts as none so that the first call asks; later calls ask again only while the result
    // still tests as false.
    static Dictionary users = Dictionary::none();
    if (!users) users = askInfo("getAllUserInfo");
    return users;
}

std::string GameHelper::fetionGetLocalToken() { return askText("getLocalToken"); }

Dictionary GameHelper::fetionGetTokenTime() { return askInfo("getTokenTime"); }

void GameHelper::fetionRefreshToken() { tell("refreshToken"); }

void GameHelper::fetionGetUserPortrait() {
    // Lowered before the request, so that getUserAvatarFilePath() answers nothing until
    // setUserAvatarFilePath() reports the user's own portrait.
    sharedHelper().userPortraitReady = false;
    tell("geiPortrait");
}

void GameHelper::fetionGetFriendsPortrait() { tell("getFriendsPortrait"); }

void GameHelper::fetionGetFriendsPortrait(const Array& ids) {
    // Without this return, joined would stay empty and substr(1) would throw.
    if (ids.empty()) return;
    std::string joined;
    // Ids 7 and 8 make ",7,8"; the leading comma is cut off below.
    for (const Value& id : ids) joined += "," + id.text();
    platform::call({"getFriendsPortrait", "(Ljava/lang/String;)V"}, {joined.substr(1)});
}

bool GameHelper::fetionShareSingleImageToFriends(Text title, Text source, Text message, Text imageUrl,
                                                 Text jumpUrl) {
    return offer("shareSingleImageToFriends", {title, source, message, imageUrl, jumpUrl});
}

bool GameHelper::fetionShareMultipleImageToFriends(const std::vector<MultipleImage>& pictures, Text title,
                                                   Text message) {
    Array list;
    for (const auto& [description, id, name, size, thumbnail, url] : pictures) {
        list.append(Dictionary{{"des", description},
                               {"id", id},
                               {"name", name},
                               {"size", size},
                               {"thumb", thumbnail},
                               {"url", url}});
    }
    const std::optional<std::string> json = JsonParser::stringFromArray(list);
    // A list that cannot be written as JSON counts as a refusal, and Java is not called.
    return json && offer("shareMultipleImageToFriends", {*json, title, message});
}

bool GameHelper::fetionShareAppToFriends(Text title, Text source, Text message, Text thumbUrl, Text jumpUrl,
                                         Text extra) {
    return offer("shareAppToFriends", {title, source, message, thumbUrl, jumpUrl, extra});
}

bool GameHelper::fetionShareAppToBeside(Text title, Text source, Text message, Text imageUrl, Text jumpUrl) {
    return offer("shareAppToBeside", {title, source, message, imageUrl, jumpUrl});
}

bool GameHelper::fetionShareMoments(Text appName, Text message, Text source, Text imageUrl, Text jumpUrl,
                                    Text text, Text kind) {
    // Stored before the call, because didShareMoments() reads it when the outcome is announced.
    sharedHelper().momentsShareKind = IntValueFromString(kind);
    return offer("shareAppToBesideByGame", {appName, message, source, imageUrl, jumpUrl, text, kind});
}

bool GameHelper::fetionFriendInviteSMS(Text to, Text message, Text jumpUrl) {
    return offer("friendInviteSMS", {to, message, jumpUrl});
}

bool GameHelper::fetionFriendInviteMessage(Text title, Text source, Text message, Text thumbUrl, Text jumpUrl,
                                           Text extra) {
    return offer("friendInviteMessage", {title, source, message, thumbUrl, jumpUrl, extra});
}

bool GameHelper::fetionFriendSendFaeMessage(Text to, Text title, Text source, Text message, Text thumbUrl,
                                            Text jumpUrl, Text extra) {
    std::string recipient(to);
    // With no recipient given, a friend is picked at random. If there are no friends either, the
    // failure is posted as "0", so that observers still hear an outcome although Java was never
    // called.
    if (recipient.empty()) {
        const Array friends = getFetionFriendsUserID();
        if (friends.empty()) {
            engine::postNotification(notice::kFetionDidSendFaeMessage, "0");
            return false;
        }
        recipient = friends[Random::below(friends.size())].text();
    }
    // The nine texts are matched to Java by position; adding or dropping one changes the signature
    // that offer() builds.
    return offer("sendMsgToFriendsByGame",
                 {recipient, title, source, message, thumbUrl, jumpUrl, extra, localTimeStamp(), ""});
}

}  // namespace lagoon
