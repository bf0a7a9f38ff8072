/*
 * Carries a player from login to play, restoring a backup of the save on the way if needed. An
 * account reply is stored and leads to readiness; the backup check compares times and either goes
 * on to play or downloads the archive, which is unpacked, checked and written over the local save.
 * Failures are announced by notifications, so whoever waits for a login must listen for those as
 * well.
 */
#include "data/DataManager.h"
#include "data/identity/FetionController.h"
#include "data/storage/GameDataFile.h"
#include "engine/io/Zip.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "net/backup/BackupArchive.h"

namespace lagoon {
namespace {

/// Answers whether the reply had an account in it.
bool storeAccount(const Dictionary& account) {
    // Without an id nothing is stored, so a failed reply leaves the present account as it was.
    if (account["fh_id"].text().empty()) return false;
    // The key first: an id that reached the disk without its key would never be asked for again.
    if (account["user_key"].isText()) DataManager::sharedManager().setUserKey(account["user_key"].text());
    FetionController::getInstance().setFishID(account["fh_id"].text());
    return true;
}

void reportFailedLogin() { postNotification(notice::kFetionDidFailedLogin, "1"); }

}  // namespace

// Asks for an account quietly: neither failure nor readiness is announced, unlike in
// checkServerFishID.
void FetionController::checkServerVisitorFishID(std::string_view userId) {
    HttpManager::sharedManager().checkServerFishID(
        userId, [](const std::string& reply) { storeAccount(ServerReply(reply).data()); });
}

void FetionController::checkServerFishID(std::string_view userId) {
    HttpManager::sharedManager().checkServerFishID(userId, [this](const std::string& reply) {
        const Dictionary account = ServerReply(reply).data();
        // The empty text of a missing network has no account either, so it ends here as a failed
        // login.
        if (!storeAccount(account)) return reportFailedLogin();
        if (account["login_hash"].isText()) GameHelper::setLoginHash(account["login_hash"].text());
        readyToPlay();
    });
}

void FetionController::checkGameFileUpdate() {
    HttpManager::sharedManager().downLoadFileYesOrNo(
        DataManager::sharedManager().getFishID(), [this](const std::string& reply) {
            const Dictionary backup = ServerReply(reply).data();
            if (!backup) return reportFailedLogin();
            // A time of 0 means there is nothing to fetch. Otherwise the times are compared as
            // text: with 1700 noted here, a backup of 1700 lets play begin, and one of 1800 is
            // downloaded.
            const bool isFromElsewhere =
                LongValueFromString(backup["time"]) != 0 &&
                backup["time"].text() != DataManager::sharedManager().getUpLoadeTime();
            isFromElsewhere ? downloadGameFile() : readyToPlay();
        });
}

void FetionController::downloadGameFile() {
    const std::string account = DataManager::sharedManager().getFishID();
    if (const std::string old = backupArchivePath(account); !old.empty()) Files::remove(old);

    HttpManager::sharedManager().downLoadFileFromSever(
        backupUrl(), account, {}, true, [this](const std::string& archive) {
            const bool installed = !archive.empty() && installBackup(archive);
            // Removed whether or not it could be installed, and only after installBackup has read
            // it.
            if (!archive.empty()) Files::remove(archive);
            if (installed) return writeZipDataToGameFile();
            GameHelper::showMessage(GameHelper::getStringByKey("login_faile"));
            postNotification(notice::kFetionDidDownloadFile, "1");
        });
}

bool FetionController::installBackup(const std::string& archivePath) const {
    const std::string name = getGameFileName(userId_);
    const std::optional<std::string> save = Zip::read(archivePath, name);
    // The order matters: the save must be found in the archive and decode before it is written, so
    // a damaged backup never replaces the save on disk. The same name serves as the archive's
    // entry and as the file written.
    return save && GameDataFile::decode(*save) && DataManager::writeFile(*save, name);
}

}  // namespace lagoon
