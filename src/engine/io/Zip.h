#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Single entries of ZIP archives, by full path. Any thread may use these.
struct Zip {
    /// Makes an archive of one deflated entry, in place of any file there; leaves none when it fails.
    static bool write(const std::string& archivePath, const std::string& entryName, std::string_view bytes);
    /// None when the archive or the entry is missing, damaged or absurdly large.
    static std::optional<std::string> read(const std::string& archivePath, const std::string& entryName);
};

}  // namespace engine
