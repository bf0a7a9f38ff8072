/*
 * Gives the rest of the game one place for encrypting text and for reading and writing its files.
 * Saved games and loose files are passed on as they are read, while the model tables that come
 * with the game are decrypted with the key from the settings and can then be parsed as JSON.
 * Failures come back as an empty optional, false or empty text, depending on the function.
 */
#include "engine/io/Files.h"

#include "data/DataManager.h"
#include "data/identity/FetionController.h"
#include "data/storage/Cipher.h"
#include "foundation/text/JsonParser.h"
#include "platform/Settings.h"

namespace lagoon {

std::optional<std::string> DataManager::tripleEncrypt(std::string_view key, std::string_view text) {
    // The result may be empty, so callers need a fallback, as setUserKey has.
    return cipher::encrypt(key, text);
}

std::optional<std::string> DataManager::tripleEncrypt(std::string_view key, std::string_view text,
                                                      std::string_view iv) {
    return cipher::encrypt(key, text, iv);
}

std::optional<std::string> DataManager::tripleDecrypt(std::string_view key, std::string_view text) {
    return cipher::decrypt(key, text);
}

std::optional<std::string> DataManager::tripleDecrypt(std::string_view key, std::string_view text,
                                                      std::string_view iv) {
    return cipher::decrypt(key, text, iv);
}

std::string DataManager::truncateKey(std::string_view key) {
    // A key shorter than kKeyLength comes back unchanged and is not padded.
    return std::string(key.substr(0, cipher::kKeyLength));
}

std::optional<std::string> DataManager::readFile(std::string_view userId) {
    const FetionController& identity = FetionController::getInstance();
    // No value means either that the user has no game file or that it could not be read.
    return identity.isGameFileExist(userId) ? Files::read(identity.getGameFileFullPath(userId))
                                            : std::nullopt;
}

bool DataManager::writeFile(std::string_view text, std::string_view fileName) {
    // The name is checked first, so a refused name writes nothing and answers false.
    return Files::isPlainName(fileName) &&
           Files::write(Files::writableDirectory() + std::string(fileName), text);
}

std::string DataManager::getFileByName(std::string_view name) {
    const std::string path = Files::writableDirectory() + std::string(name);
    logDebug("path = %s", path);
    const std::optional<std::string> content = Files::read(path);
    if (!content) {
        logDebug("open file error.");
        // The caller cannot tell a missing file from an empty one.
        return {};
    }
    logDebug("count the file content len = %d", content->size());
    logDebug("has read Length = %d", content->size());
    logDebug("has read content = %s", *content);
    return *content;
}

std::optional<std::string> DataManager::readModelFileWithJsonStringFormat(std::string_view name) {
    // A table that cannot be read goes on as empty text, so the check after decrypting is the only
    // place that reports.
    const std::string encrypted = Files::read("data/" + std::string(name)).value_or("");
    std::optional<std::string> text = cipher::decrypt(platform::Settings::current().modelKey, encrypted);
    if (!text) reportMissing("model table", name);
    return text;
}

Dictionary DataManager::readModleFile(std::string_view name) {
    return JsonParser::infoFromString(readModelFileWithJsonStringFormat(name).value_or(""));
}

}  // namespace lagoon
