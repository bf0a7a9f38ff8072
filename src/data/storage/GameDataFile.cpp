/*
 * Turns the game's sections into encrypted JSON on disk and back, with the unique id from
 * FetionController as the key. load() belongs before the first save(), since it is what moves an
 * unreadable file aside or, if that fails, bars this object from writing. Problems worth telling
 * the player gather in notice_ until takeNotice() empties it.
 */
#include "data/storage/GameDataFile.h"

#include <filesystem>

#include "data/identity/FetionController.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/JsonParser.h"

namespace lagoon {
namespace {

std::string saveKey() { return FetionController::getInstance().getUniqueID(); }

}  // namespace

GameDataFile::GameDataFile(std::string_view userId)
    : path_(FetionController::getInstance().getGameFileFullPath(userId)) {}

Dictionary GameDataFile::decode(std::string_view encrypted) {
    const Dictionary sections =
        JsonParser::infoFromString(cipher::decrypt(saveKey(), encrypted).value_or(""));
    return sections.empty() ? Dictionary::none() : sections;
}

Dictionary GameDataFile::load() {
    // Only a file that is known to be absent or empty may be written over unread.
    std::error_code error;
    // The link itself is examined, so a link to a missing target still counts as present. So does
    // a path that cannot be examined, since that yields another type.
    if (std::filesystem::symlink_status(path_, error).type() == std::filesystem::file_type::not_found) {
        return Dictionary::none();
    }
    const std::optional<std::string> content = Files::read(path_);
    // A failed read is not equal to the empty text, so it goes on to decode() as "" and ends in
    // setAside().
    if (content == "") return Dictionary::none();

    const Dictionary sections = decode(content.value_or(""));
    if (!sections) setAside();
    return sections;
}

void GameDataFile::setAside() {
    const std::optional<std::string> newPath = Files::setAside(path_);
    if (!newPath) {
        logError("The save %s can be neither read nor moved; nothing will be saved over it", path_);
        mayOverwrite_ = false;
        return;
    }
    logError("The save %s cannot be read; it is kept as %s", path_, *newPath);
    notice_ =
        GameHelper::formatStringByKey("save_set_aside", std::filesystem::path(*newPath).filename().string());
}

bool GameDataFile::save(const Dictionary& gameData) {
    const bool saved = saveAllData(gameData);
    // Only the first failure in a row adds a notice; it is appended, to keep one that load() may
    // have left.
    if (!saved && !lastSaveFailed_)
        notice_ += (notice_.empty() ? "" : "\n") + GameHelper::getStringByKey("save_failed");
    lastSaveFailed_ = !saved;
    return saved;
}

bool GameDataFile::saveAllData(const Dictionary& gameData) {
    if (!mayOverwrite_ || path_.empty()) return false;
    // If no JSON can be made, the empty text makes encrypt() answer none, and the file is not
    // touched.
    const std::optional<std::string> encrypted =
        encryptor_.encrypt(saveKey(), JsonParser::stringFromInfo(gameData).value_or(""));
    // The key lives in the key-value store, and a save is worthless until that has reached the disk too.
    const bool keyIsStored = KeyValueStore::shared().flush();
    return encrypted && Files::write(path_, *encrypted) && keyIsStored;
}

}  // namespace lagoon
