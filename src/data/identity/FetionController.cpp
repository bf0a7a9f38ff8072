/*
 * Derives the save file's key from who is logged in and its path from a given id, and reports the
 * return from a share. A social user's key depends on the user id alone, while a visitor's is made
 * once and kept in the key-value store, so the login kind and user id must be set before
 * getUniqueID() is asked. shareDidStarted() waits for the app to come back to the foreground,
 * which ends the wait.
 */
#include "data/identity/FetionController.h"

#include "data/DataManager.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/codes/Notifications.h"
#include "foundation/text/UtilString.h"
#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

constexpr std::string_view kUniqueIdKey = "k_unique_id";

std::uint32_t random32() {
    const auto high = static_cast<std::uint32_t>(Random::next());
    return high << 16 ^ static_cast<std::uint32_t>(Random::next());
}

}  // namespace

FetionController& FetionController::getInstance() {
    static Immortal<FetionController> instance;
    return *instance;
}

void FetionController::setFishID(std::string_view id) { DataManager::sharedManager().setFishID(id); }

std::string FetionController::getUniqueID() const {
    if (!visitorLogin_) return UtilString::stringMD5(userId_);
    KeyValueStore& store = KeyValueStore::shared();
    if (store.getText(kUniqueIdKey).empty()) {
        // Made only when the store has none: a fresh key on each call would no longer fit a file
        // saved with the earlier one.
        store.setText(kUniqueIdKey, UtilString::stringMD5(formatText("%ld%ud", Clock::now(), random32())));
    }
    return store.getText(kUniqueIdKey);
}

std::string FetionController::getGameFileName(std::string_view userId) {
    return Files::isPlainName(userId) ? "GameData" + std::string(userId) : "";
}

std::string FetionController::getGameFileFullPath(std::string_view userId) const {
    const std::string name = getGameFileName(userId);
    return name.empty() ? "" : UtilString::appendFilePath(getFullFilePath(), name);
}

bool FetionController::isGameFileExist(std::string_view userId) const {
    const std::string path = getGameFileFullPath(userId);
    return !path.empty() && Files::exists(path);
}

std::string FetionController::getFullFilePath() const { return Files::writableDirectory(); }

void FetionController::readyToPlay() { postNotification(notice::kFetionControllerReadyToPlay); }

void FetionController::shareDidStarted(int kind) {
    pendingShareKind_ = kind;
    owner_.observe(notice::kDidEnterForeground, [this] { appDidEnterForeGround(); });
}

void FetionController::appDidEnterForeGround() {
    owner_.stopObserving(notice::kDidEnterForeground);
    // The exchange clears the kind, so a share of kind 2 is announced once, as "2", and a kind of
    // 0 not at all.
    if (const int kind = std::exchange(pendingShareKind_, 0))
        postNotification(notice::kShareDidFinish, StringFromIntValue(kind));
}

std::string fillString(std::string_view text, std::size_t length) {
    // "abc" with length 8 grows to "abcabcabc" and is cut to "abcabcab". An empty text would never
    // grow, hence the test in the loop.
    std::string filled;
    while (!text.empty() && filled.size() < length) filled += text;
    return filled.substr(0, length);
}

}  // namespace lagoon
