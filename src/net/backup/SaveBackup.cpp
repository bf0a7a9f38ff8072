// A logged-in player's save is zipped on the main thread, between two saves, and uploaded by a worker.

#include "data/DataManager.h"
#include "data/identity/FetionController.h"
#include "data/storage/GameDataFile.h"
#include "engine/core/Threads.h"
#include "engine/io/Zip.h"
#include "foundation/codes/Notifications.h"
#include "net/backup/BackupArchive.h"

namespace lagoon {
namespace {

/// A tick that finds an upload still running is skipped, and gives that upload this much longer.
constexpr float kGraceSeconds = 3;
constexpr float kTidySeconds = 0.1f;

}  // namespace

void DataManager::upLoadeZipFileGameData() {
    const FetionController& identity = FetionController::getInstance();
    if (identity.isVisitorLogin() || !HttpManager::canReachServer()) return;
    if (isUploading_) return backup_.after(kGraceSeconds, [this] { isUploading_ = false; });

    const std::string account = getFishID();
    const std::string archive = backupArchivePath(account);
    const std::optional<std::string> save = readFile(identity.getFetionUserID());
    // A file that this device cannot open must not take the place of a good copy on the server.
    if (archive.empty() || !save || !GameDataFile::decode(*save)) return;
    if (!Zip::write(archive, FetionController::getGameFileName(identity.getFetionUserID()), *save)) return;

    isUploading_ = true;
    runOnWorker([url = backupUrl(), archive, account] { upLoadeFile(url, archive, account); });
}

void DataManager::upLoadeFile(const std::string& url, const std::string& archivePath,
                              const std::string& accountId) {
    HttpManager::upLoadFileFromSever(url, "file", archivePath, "zodazuvoduz", accountId, "upload");
    runOnMainThread([] { postNotification(notice::kFileDidUpload); });
}

void DataManager::upLoadFileResponse() {
    isUploading_ = false;
    backup_.after(kTidySeconds, [this] { upLoadeFileDidFinish(); });
}

void DataManager::upLoadeFileDidFinish() {
    const std::string archive = backupArchivePath(getFishID());
    if (!archive.empty() && !isUploading_) Files::remove(archive);
}

}  // namespace lagoon
