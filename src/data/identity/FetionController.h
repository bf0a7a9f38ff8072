#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// Who the player is: a visitor, or a user of the Fetion social service. The identity names the save
/// file and gives it its key, and fetches the player's account and backup from the game server.
class FetionController {
public:
    static constexpr std::string_view kVisitorUserID = "0";

    static FetionController& getInstance();

    const std::string& getFetionUserID() const { return userId_; }
    void setFetionUserID(std::string_view userId) { userId_ = userId; }
    bool isVisitorLogin() const { return visitorLogin_; }
    void setVisitorLogin(bool isVisitor) { visitorLogin_ = isVisitor; }
    void setFishID(std::string_view id);

    /// The key of the save file: 32 hexadecimal digits. A secret: never log it.
    std::string getUniqueID() const;
    /// The name of a user's save file; empty for an id that could not be part of a file name.
    static std::string getGameFileName(std::string_view userId);
    std::string getGameFileFullPath(std::string_view userId) const;
    bool isGameFileExist(std::string_view userId) const;
    /// The writable directory, ending in "/".
    std::string getFullFilePath() const;

    // The account and the backup (net/account).
    /// Asks for a visitor's account and stores it, silently.
    void checkServerVisitorFishID(std::string_view userId);
    /// Asks for a social user's account; ends in readyToPlay() or the failed-login notification.
    void checkServerFishID(std::string_view userId);
    /// Installs the server's backup if it is not the one this device uploaded last.
    void checkGameFileUpdate();
    void downloadGameFile();
    void readyToPlay();
    void writeZipDataToGameFile() { readyToPlay(); }

    /// The player leaves the game to share (1 to friends, 2 to moments); the return is announced.
    void shareDidStarted(int kind);
    std::string getImageUrl() const;
    std::string getThumbUrl() const;
    std::string getJumpUrl(std::string_view unused = {}) const;

private:
    friend class Immortal<FetionController>;

    FetionController() = default;

    void appDidEnterForeGround();
    bool installBackup(const std::string& archivePath) const;

    std::string userId_;
    int pendingShareKind_ = 0;
    bool visitorLogin_ = false;
    Owner owner_;
};

/// `text` repeated and cut to exactly `length` bytes; the empty text stays empty.
std::string fillString(std::string_view text, std::size_t length);

}  // namespace lagoon
