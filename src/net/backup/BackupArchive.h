#pragma once

#include "engine/io/Files.h"
#include "net/HttpManager.h"

namespace lagoon {

/// Where backups are sent and fetched.
inline std::string backupUrl() { return HttpManager::rootUrl() + "userData.php"; }

/// Where an account's backup lies while it travels. The id is the server's word, so one that could name
/// a file elsewhere gives the empty text.
inline std::string backupArchivePath(std::string_view accountId) {
    return Files::isPlainName(accountId) ? Files::writableDirectory() + formatText("%s.zip", accountId) : "";
}

}  // namespace lagoon
