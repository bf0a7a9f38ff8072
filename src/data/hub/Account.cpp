/*
 * Keeps the device id and the values of each social user in the KeyValueStore, apart from the game
 * data. The device id has one fixed key, while the other keys are built from the current user id,
 * so a change of user switches all of them at once. The user key is the only one that is encrypted
 * before it is stored.
 */
#include "data/DataManager.h"
#include "data/identity/FetionController.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/text/UtilString.h"
#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

constexpr std::string_view kDeviceIdKey = "uniqueID";
constexpr std::size_t kDeviceIdBytes = 16;

// Each social user has entries of their own.
constexpr std::string_view kAccountIdKey = "fish_id_%s";
constexpr std::string_view kUserKeyKey = "user_key_%s";
constexpr std::string_view kUploadTimeKey = "%s_uploade_time";

const std::string& userId() { return FetionController::getInstance().getFetionUserID(); }

std::string userEntry(std::string_view key) {
    return KeyValueStore::shared().getText(formatText(key, userId()));
}

void setUserEntry(std::string_view key, std::string_view value) {
    KeyValueStore::shared().setText(formatText(key, userId()), value);
}

}  // namespace

std::string DataManager::getDeviceUniqueID() {
    // Asks the store again on each call until an id is found, and then answers from the member.
    if (deviceUniqueID_.empty()) deviceUniqueID_ = KeyValueStore::shared().getText(kDeviceIdKey);
    return deviceUniqueID_;
}

void DataManager::setDeviceUniqueID(std::string_view id) {
    // An id that is already stored wins, so the first one set stays for good.
    deviceUniqueID_ = KeyValueStore::shared().getText(kDeviceIdKey);
    if (!deviceUniqueID_.empty() || id.empty()) return;
    // A short id is padded with zero bytes.
    std::string bytes(id);
    // Longer ids are cut to 16 bytes, so the result has 32 hex digits: "abc" becomes 616263 and 26
    // zeros.
    bytes.resize(kDeviceIdBytes);
    for (const unsigned char byte : bytes) deviceUniqueID_ += formatText("%02x", byte);
    KeyValueStore::shared().setText(kDeviceIdKey, deviceUniqueID_);
}

std::string DataManager::getFishID() const { return userEntry(kAccountIdKey); }

void DataManager::setFishID(std::string_view id) { setUserEntry(kAccountIdKey, id); }

std::string DataManager::getUserKey() const {
    // The cipher key comes from the user id, so the text can be read only under the user who
    // stored it. A failure gives an empty key.
    return tripleDecrypt(UtilString::stringMD5(userId()), userEntry(kUserKeyKey)).value_or("");
}

void DataManager::setUserKey(std::string_view key) {
    setUserEntry(kUserKeyKey, tripleEncrypt(UtilString::stringMD5(userId()), key).value_or(""));
}

std::string DataManager::getUpLoadeTime() const { return userEntry(kUploadTimeKey); }

void DataManager::setUpLoadeTime(long seconds) { setUserEntry(kUploadTimeKey, std::to_string(seconds)); }

void DataManager::setUploadTime(std::string_view text) { setUpLoadeTime(LongValueFromString(text, 0)); }

}  // namespace lagoon
