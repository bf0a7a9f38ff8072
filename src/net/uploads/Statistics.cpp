/*
 * Uploads the player's statistics on a timer and on request. The timer also sends the super weapon
 * state for as long as a stored flag asks for it, and the flag is cleared by the server's
 * confirmation. Uploads on request first set off the coin and diamond queues, and reset the single
 * bullet income after a success.
 */
#include "foundation/helper/GameHelper.h"
#include "net/CoinInfoUploader.h"
#include "net/client/Endpoint.h"

namespace lagoon {
namespace {

constexpr float kFirstUploadSeconds = 1;
constexpr float kUploadSeconds = 300;
constexpr std::string_view kLockPendingKey = "super_weapon_lock";

constexpr Endpoint kGameInfo{
    "gameinfo.php",
    "fh_id=%s&z_gold=%d&z_total_gold=%d&z_catchFishNum=%d&z_shaWhaTotalNum=%d&z_gameTime=%d&z_perCannon=%d&z_"
    "level=%d&z_gas=%d&z_exp=%d&z_diamond=%d&z_cannon_level=%s&z_super_weapon=%s"};

DataManager& hub() { return DataManager::sharedManager(); }

NumberList unlockedCannonLevels() {
    NumberList levels;
    for (const Value& weapon : hub().newWeapon.getNewWeaponData()) {
        if (BoolValueFromString(weapon["isLock"])) continue;
        levels.numbers.push_back(GameHelper::getCannonLevel(WeaponCode{IntValueFromString(weapon["code"])}));
    }
    return levels;
}

NumberList availableSuperWeapons() {
    // Starting with 0 keeps the list from being empty when no super weapon is available.
    NumberList weapons{{0}};
    for (const SuperWeaponType weapon : kSuperWeapons) {
        if (hub().isSuperWeaponAvailable(weapon)) weapons.numbers.push_back(static_cast<int>(weapon));
    }
    return weapons;
}

}  // namespace

void HttpManager::enableUploadLoop() {
    // Lifts the pause left by disableUploadLoop. Old timers are then removed, so that calling this
    // twice does not leave two loops running.
    uploadTimer_.resumeTimers();
    uploadTimer_.unscheduleAll();
    uploadTimer_.after(kFirstUploadSeconds, [this] {
        uploadTimer_.schedule("loop", kUploadSeconds, [this] { uploadLoop(); });
        uploadLoop();
    });
}

void HttpManager::disableUploadLoop() { uploadTimer_.pauseTimers(); }

void HttpManager::uploadLoop() {
    uploadGameInfo();
    // The flag stays set until a confirmation comes, so an upload that failed is repeated on a
    // later round.
    if (!hub().userDefault.getBoolValueForKey(kLockPendingKey) || lockUpload_.isSet()) return;
    updataSuperWeaponLockData([this, ticket = lockUpload_.set()](const std::string& reply) {
        lockUpload_.clear();
        // Unlike the other scripts, this one confirms with a "code" that reads true.
        if (BoolValueFromString(ServerReply(reply).root()["code"]))
            hub().userDefault.setValueForKey(kLockPendingKey, false);
    });
}

void HttpManager::uploadGameInfoWithBlock(HttpCallback callback) {
    // While an upload is under way, a further call is dropped together with its callback.
    if (gameInfoUpload_.isSet()) return;
    // These start on their own queues; the statistics do not wait for them.
    CoinInfoUploader::getInstance().checkBeforeUploadGameInfo();
    hub().user.checkBeforeUploadGameInfo();

    uploadGameInfo(
        [this, callback = std::move(callback), ticket = gameInfoUpload_.set()](const std::string& reply) {
            gameInfoUpload_.clear();
            // After a failure the bullet income is kept and the caller's callback is not run.
            if (ServerReply(reply).code() != 0) return;
            hub().user.resetSingleBulletIncome();
            if (callback) callback(reply);
        });
}

void HttpManager::uploadGameInfo(HttpCallback callback) {
    if (!hub().hasAccount()) {
        // The empty reply lets uploadGameInfoWithBlock clear its mark even though nothing was
        // sent.
        if (callback) callback("");
        return;
    }
    const DataClassUser& user = hub().user;
    // The values must follow the order of the placeholders in kGameInfo, beginning after fh_id.
    kGameInfo.call(callback, user.getCoins(), user.fishCoins, user.fishCount, user.fishGoldCount,
                   user.gameSeconds, user.maxIncome(), user.getLevel(), static_cast<int>(user.getEnergy()),
                   user.getEXP(), user.getDiamonds(), unlockedCannonLevels(), availableSuperWeapons());
}

void HttpManager::updataSuperWeaponLockData(HttpCallback callback) {
    using enum SuperWeaponType;
    const auto has = [](SuperWeaponType weapon) { return hub().isSuperWeaponAvailable(weapon); };
    Endpoint{"superweapon.php", "fh_id=%s&ac=update&torpedo=%d&net=%d&tide=%d&shark=%d"}.call(
        callback, has(Torpedo), has(BigNet), has(Tide), has(Shark));
}

}  // namespace lagoon
