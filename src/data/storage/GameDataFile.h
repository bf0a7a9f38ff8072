#pragma once

#include "data/storage/Cipher.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// One player's save on disk, and the rules that keep it safe: it is replaced, never written into, and
/// a file that cannot be read is moved aside or, failing that, left alone for good.
class GameDataFile {
public:
    explicit GameDataFile(std::string_view userId);

    /// The sections of a save's text; none unless it decrypts to a JSON object with something in it.
    static Dictionary decode(std::string_view encrypted);

    /// The saved sections; none when there is no usable save.
    Dictionary load();
    /// Answers whether the disk now holds `gameData`. If not, it holds what it held before.
    bool save(const Dictionary& gameData);

    /// What the player has yet to be told about the file; the empty text when all is well.
    std::string takeNotice() { return std::exchange(notice_, {}); }

private:
    void setAside();
    bool saveAllData(const Dictionary& gameData);

    std::string path_;
    std::string notice_;
    cipher::RepeatEncryptor encryptor_;
    bool mayOverwrite_ = true;
    bool lastSaveFailed_ = false;
};

}  // namespace lagoon
