// The calls about a social user's friends. No screen uses them at present.

#include "foundation/text/JsonParser.h"
#include "foundation/text/UtilString.h"
#include "net/client/Endpoint.h"

namespace lagoon {
namespace {

// The list becomes JSON and then base64. If it cannot be written as JSON, the encoding of an empty
// text is sent in its place.
std::string encodedFriends(const Array& friends) {
    return UtilString::base64Encode(JsonParser::stringFromArray(friends).value_or(""));
}

/// Where a call has its signature. The list of friends comes last in any case, and is not signed.
enum class Form { SignatureLast, SignatureFirst };

/// The answer to a call about nobody, which goes to the server with no question.
void answerNoFriends(const HttpCallback& callback) {
    // A caller may leave the callback empty, in which case there is nobody to tell.
    if (callback) callback("no_friends");
}

// Shared path of the calls that append their friends after signing. The endpoint supplies the
// script, the query and the options; the form decides where the signature stands and also whether
// an empty list gets an answer.
void callWithFriends(const Endpoint& endpoint, Form form, const Array& friends,
                     const HttpCallback& callback) {
    // The query is made before the list is looked at. When there is none, the call ends without a
    // request and without the callback, even for an empty list.
    const std::optional<std::string> query = endpoint.queryFor();
    if (!query) return;
    if (friends.empty()) {
        // Only the SignatureLast calls hear no_friends. With SignatureFirst an empty list ends in
        // silence, so those callers must not wait for a reply.
        if (form == Form::SignatureLast) answerNoFriends(callback);
        return;
    }
    std::string url = HttpManager::signURL(endpoint.script, *query);
    if (form == Form::SignatureFirst) {
        // Here the timestamp comes before the query, while signURL puts it behind. That does not
        // alter the signature, because sortRequestStr sorts the pairs by key before they are
        // signed.
        const std::string timed = formatText("timestamp=%ld&%s", Clock::now(), *query);
        const std::string signature =
            HttpManager::computeRequestSignature(endpoint.script, timed, true).value_or("");
        url =
            formatText("%s%s?fh_signature=%s&%s", HttpManager::rootUrl(), endpoint.script, signature, timed);
    }
    // Both forms meet here. The friends are appended once the signature is fixed, so a change to
    // the list leaves the signature as it was.
    HttpManager::sharedManager().request(url + formatQuery("&friends=%s", encodedFriends(friends)), callback,
                                         endpoint.options);
}

}  // namespace

void HttpManager::getfetionFriendsInfo(const Array& friends, HttpCallback callback) {
    // Of the calls about friends, only this one says so even without an account.
    if (friends.empty()) return answerNoFriends(callback);
    // The guard above has already dealt with an empty list, so callWithFriends gets at least one
    // friend from here.
    callWithFriends({"onlineFight.php", "fh_id=%s&ac=getFightFriendRank", kWithLoading}, Form::SignatureLast,
                    friends, callback);
}

void HttpManager::updatefetionFirendsInfo(const Array& friends, HttpCallback callback) {
    callWithFriends({"onlineFight.php", "fh_id=%s&ac=getFightFriendList", kWithLoading}, Form::SignatureLast,
                    friends, callback);
}

void HttpManager::fetionGetGiftFriendList(const Array& friends, HttpCallback callback) {
    callWithFriends({"friendGift.php", "fh_id=%s&ac=getList", kWithLoading}, Form::SignatureLast, friends,
                    callback);
}

void HttpManager::InvientFriend(const Array& friends, HttpCallback callback) {
    callWithFriends({"friendGift.php", "fh_id=%s&ac=getInviteList", kWithLoading}, Form::SignatureFirst,
                    friends, callback);
}

// Asks the same script for the same ranking as getfetionFriendsInfo, but in the other form, so an
// empty list brings no answer here.
void HttpManager::updateImmediateRankingData(const Array& friends, HttpCallback callback) {
    callWithFriends({"onlineFight.php", "fh_id=%s&ac=getFightFriendRank"}, Form::SignatureFirst, friends,
                    callback);
}

void HttpManager::updateFetionFightRankingData(const Array& friends, HttpCallback callback) {
    callWithFriends({"userFight.php", "fh_id=%s&ac=getFriendsRankings"}, Form::SignatureFirst, friends,
                    callback);
}

// The list is an ordinary argument of the query here and does not pass through callWithFriends, so
// an empty one is encoded and sent like any other.
void HttpManager::getOnlineFightFriendRank(const Array& friends, HttpCallback callback) {
    Endpoint{"onlineFight.php", "fh_id=%s&ac=getFightFriendRank&friends=%s"}.call(callback,
                                                                                  encodedFriends(friends));
}

void HttpManager::getOnlineFightFriendList(const Array& friends, HttpCallback callback) {
    Endpoint{"onlineFight.php", "fh_id=%s&ac=getFightFriendList&friends=%s"}.call(callback,
                                                                                  encodedFriends(friends));
}

void HttpManager::InvientFriendGetRwards(Text count, HttpCallback callback) {
    Endpoint{"friendGift.php", "fh_id=%s&ac=get_invite_gift&gift_num=%s", kModal}.call(callback, count);
}

void HttpManager::InvientFriendWithUserId(Text inviteId, HttpCallback callback) {
    Endpoint{"friendGift.php", "fh_id=%s&ac=invite&invite_id=%s", kWithLoading}.call(callback, inviteId);
}

// The words cross over in this pair: accepting sends present_id with ac=receipt, while
// fetionGiveGiftToFriend sends receipt_id with ac=give_gift.
void HttpManager::fetionAcceptGiftFromFriend(Text presentId, HttpCallback callback) {
    Endpoint{"friendGift.php", "fh_id=%s&ac=receipt&present_id=%s"}.call(callback, presentId);
}

void HttpManager::fetionGiveGiftToFriend(Text receiptId, HttpCallback callback) {
    Endpoint{"friendGift.php", "fh_id=%s&ac=give_gift&receipt_id=%s"}.call(callback, receiptId);
}

}  // namespace lagoon
