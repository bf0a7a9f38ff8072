/*
 * Passes the player's identity and push choices to whichever side keeps them. The alias and the
 * AsyncFight tag go to the activity, the FightResult tag to the game server. The account test sits
 * in setupUmengPushAlias and enableUmengPushTag, so setupUmengPushTag needs none of its own.
 */
#include "foundation/device/AndroidSDKHelper.h"

#include "data/DataManager.h"
#include "foundation/helper/GameHelper.h"
#include "net/HttpManager.h"
#include "platform/Activity.h"

namespace lagoon {
namespace {

constexpr platform::Method kSetAlias{"setUmengNotificateAliasID", "(Ljava/lang/String;)V"};
constexpr platform::Method kSetTag{"setUmengNotificateTag", "(Ljava/lang/String;Z)V"};
constexpr int kFightBuilding = 34;

}  // namespace

AndroidSDKHelper& AndroidSDKHelper::sharedHelper() {
    static AndroidSDKHelper helper;
    return helper;
}

void AndroidSDKHelper::setupUmengPushAlias() const {
    const DataManager& data = DataManager::sharedManager();
    if (data.hasAccount()) platform::call(kSetAlias, {data.getFishID()});
}

void AndroidSDKHelper::setupUmengPushTag() const {
    // The tag is only ever switched on here; while the building is locked nothing is sent, not
    // even an "off".
    if (GameHelper::canUnlockBuilding(kFightBuilding)) enableUmengPushTag(PushTag::AsyncFight, true);
    enableUmengPushTag(PushTag::FightResult,
                       DataManager::sharedManager().config.getBoolForType(ConfigBoolType::RemindKingOfFight));
}

void AndroidSDKHelper::enableUmengPushTag(PushTag tag, bool on) const {
    if (!DataManager::sharedManager().hasAccount()) return;
    if (tag == PushTag::AsyncFight) {
        platform::call(kSetTag, {"open_async_fight", on});
    } else if (tag == PushTag::FightResult) {
        // The server's tag, "notify_fighted_close", means the opposite of the switch.
        HttpManager& server = HttpManager::sharedManager();
        // Switching on therefore removes the tag, and switching off adds it. The enum's number, 2,
        // is what the server call receives.
        on ? server.removeUmengPushTag(static_cast<int>(tag)) : server.addUmengPushTag(static_cast<int>(tag));
    }
}

}  // namespace lagoon
