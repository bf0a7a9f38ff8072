#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Resources by name, and the player's files by their full path.
struct Files {
    /// Relative to the resource root, or full paths. A name is tried in each, and then in the root itself:
    /// that is how "data/..." resolves.
    static void setSearchPaths(std::vector<std::string> paths);
    static const std::vector<std::string>& searchPaths();

    /// The full path of an existing file. Here and below, a name that is a full path is taken as it is.
    static std::optional<std::string> resolve(std::string_view name);
    static bool exists(std::string_view name) { return resolve(name).has_value(); }
    /// None when the file is missing or cannot be read to its end.
    static std::optional<std::string> read(std::string_view name);

    /// Exists, is its owner's alone, and ends in "/".
    static const std::string& writableDirectory();

    /// Replaces a file, never writing into it: a temporary sibling is written, synced and renamed over it.
    /// On any failure the old file stays, the reason is logged and the answer is false. The new file is
    /// readable by its owner only.
    static bool write(const std::string& path, std::string_view bytes);
    static bool remove(const std::string& path);
    /// Renames a file that cannot be used, never over an earlier one, and answers its new path.
    static std::optional<std::string> setAside(const std::string& path);
    /// Whether a text from outside can be part of a file's name: not empty, and without "/", "\", NUL or
    /// "..".
    static bool isPlainName(std::string_view name);

    // The host's side.

    static void setResourceRoot(std::string path);
    /// Makes the folder if need be; false when that fails.
    static bool setWritableDirectory(std::string path);
    /// For throw-away folders: `write` stays atomic but no longer waits for the disk.
    static void setSyncing(bool syncing);
};

}  // namespace engine
