/*
 * Looks up names in the loaded user and friend data and finds portraits on disk. A name is sought
 * under one key after another, with the id as the last resort. Portraits lie in one folder, each
 * named after its id, and the userPortraitReady flag holds back lookups, friends' included, until
 * the user's own portrait has been reported.
 */
#include "data/identity/FetionController.h"
#include "engine/core/Utf8.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/UtilString.h"

namespace lagoon {
namespace {

constexpr std::size_t kLongestNameBytes = 15;
/// The most personal first.
constexpr std::array<std::string_view, 3> kNameKeys{"k_fetion_nickname", "k_fetion_localname", "k_fetion_id"};

}  // namespace

std::string GameHelper::getFetionUserID() { return FetionController::getInstance().getFetionUserID(); }

Array GameHelper::getFetionFriendsUserID() {
    Array ids;
    for (const std::string& id : fetionGetLoadedFriendsInfo().keys()) ids.append(id);
    return ids.empty() ? Array::none() : ids;
}

std::string GameHelper::fetionGetFriendInfo(Text friendId, Text key) {
    return fetionGetLoadedFriendsInfo()[friendId][key].text();
}

// The loaded user info describes a single user, so the id is ignored.
std::string GameHelper::fetionGetUserInfo(Text /*id*/, Text key) {
    return fetionGetLoadedUserInfo()[key].text();
}

std::string GameHelper::getUserName(Text id) {
    const bool isSelf = UtilString::isStringEqual(id, getFetionUserID());
    for (const Text key : kNameKeys) {
        std::string name = isSelf ? fetionGetUserInfo(id, key) : fetionGetFriendInfo(id, key);
        if (!name.empty()) return name;
    }
    return std::string(id);
}

std::string GameHelper::cutUserNameString(Text name) {
    if (name.size() <= kLongestNameBytes) return std::string(name);
    // The dots come on top of the limit: a name of 15 bytes passes whole, while one of 16 is
    // truncated and can still end up 17 bytes long.
    return std::string(utf8::truncate(name, kLongestNameBytes)) + "..";
}

void GameHelper::setUserAvatarFilePath(Text /*id*/, Text /*path*/, bool isUser, int /*index*/,
                                       int /*count*/) {
    if (isUser) sharedHelper().userPortraitReady = true;
    KeyValueStore& store = KeyValueStore::shared();
    // The keys begin with the player's own id even for friends' portraits, so each account has its
    // own marks.
    store.setBool(getFetionUserID() + (isUser ? "fetion_have_user_icon" : "fetion_have_friends_icon"), true);
    store.setInt(getFetionUserID() + (isUser ? "fetion_get_user_icon_time" : "fetion_get_friends_icon_time"),
                 Clock::now());
}

std::string GameHelper::getUserAvatarSavePath() {
    const std::string folder = Files::writableDirectory() + "portrait/";
    std::vector<std::string> paths = Files::searchPaths();
    // While the folder is in front, repeated calls leave the list alone, so it does not grow with
    // each portrait looked up.
    if (paths.empty() || !UtilString::isStringEqual(paths.front(), folder)) {
        paths.insert(paths.begin(), folder);
        Files::setSearchPaths(std::move(paths));
    }
    return folder;
}

std::string GameHelper::getUserAvatarFilePath(Text id) {
    // The id becomes part of a file name, so one that is not plain is refused.
    if (!sharedHelper().userPortraitReady || !Files::isPlainName(id)) return {};
    const std::string path = formatText("%s%s.png", getUserAvatarSavePath(), id);
    return Files::exists(path) ? path : "";
}

Ref<Sprite> GameHelper::getUserAvatarByFetionID(Text id) {
    const std::string path = getUserAvatarFilePath(id);
    const Ref<Texture> portrait = path.empty() ? nullptr : Textures::load(path);
    return portrait ? Sprite::create(portrait) : nullptr;
}

}  // namespace lagoon
