/*
 * Compares the timestamp of an online list with the one recorded for the device's language, and
 * downloads that language's string table when the list is newer. The language is settled first,
 * since it gives the list entry, the file name and the record key. Time and path are recorded
 * after the file is stored, and then the notification goes out.
 */
#include "net/downloads/LocalizeFileDownload.h"

#include <filesystem>

#include "data/DataManager.h"
#include "data/StoredNumbers.h"
#include "foundation/device/UMengParameterLoader.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/JsonParser.h"
#include "foundation/text/UtilString.h"
#include "net/downloads/StoreDownload.h"

namespace lagoon {

LocalizeFileDownload& LocalizeFileDownload::getInstance() {
    static Immortal<LocalizeFileDownload> instance;
    return *instance;
}

bool LocalizeFileDownload::init() {
    language_ = GameHelper::isChinese() ? Language{"cn", "cn.plist", DataClassLocalizeFile::LANGUAGE_CN}
                                        : Language{"en", "en.plist", DataClassLocalizeFile::LANGUAGE_EN};
    updateFiles();
    return true;
}

long LocalizeFileDownload::listTime() const { return LongValueFromString(list_["timestamp"]); }

bool LocalizeFileDownload::shouldUpdate() const {
    // Equal timestamps need no download: with 100 recorded, a list of 100 answers false and one of
    // 101 true.
    return DataManager::sharedManager().localizeFile.getSaveTime(language_.recordKey) < listTime();
}

void LocalizeFileDownload::updateFiles() {
    if (!list_)
        list_ = orEmpty(JsonParser::infoFromString(UMengParameterLoader::load("localizedFileUpdateUrl")));
    if (!shouldUpdate()) return;
    // The first entry for the language is taken; without a match nothing is fetched.
    for (const Value& entry : list_["data"].array()) {
        if (UtilString::isStringEqual(entry["language"].text(), language_.code))
            return download(entry["url"].text(), language_.fileName);
    }
}

void LocalizeFileDownload::download(std::string_view url, std::string_view fileName) {
    if (!Http::isWebAddress(url) || !Files::isPlainName(fileName)) return;
    // The reply comes after this call has returned, so the name is copied and the list's timestamp
    // is fixed now.
    Http::send({.url = std::string(url)},
               [this, name = std::string(fileName), timestamp = listTime()](const HttpResponse& reply) {
                   onHttpRequestCompleted(reply, name, timestamp);
               });
}

void LocalizeFileDownload::onHttpRequestCompleted(const HttpResponse& reply, const std::string& fileName,
                                                  long timestamp) const {
    const std::string folder = Files::writableDirectory() + "localize/";
    std::error_code error;  // It would show in the write.
    std::filesystem::create_directory(folder, Files::writableDirectory(), error);
    if (!storeDownload(reply, folder + fileName)) return;

    DataClassLocalizeFile& record = DataManager::sharedManager().localizeFile;
    // A failed download never gets here, so the old time stands and a later updateFiles tries
    // again.
    record.setSaveTime(language_.recordKey, timestamp);
    record.setSavePath(language_.recordKey, folder + fileName);
    postNotification(kFinishedNotification, Dictionary());
}

}  // namespace lagoon
