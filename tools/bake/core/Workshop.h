#pragma once

#include <functional>

#include "bake/core/Cache.h"
#include "bake/core/Problems.h"

namespace bake {

/// What a bake is told.
struct Settings {
    fs::path assets;
    fs::path output;
    fs::path cache;
    std::string archiveKey;  ///< 32 hexadecimal digits.
    std::string modelKey;    ///< At least 24 characters.
};

/// Where the game looks for pictures, string tables and catalogues.
inline const fs::path kTextureFolder = "textures/HD";

/// What every step of a bake works with: the sources, the cache, the resource folder and the list of
/// problems. Safe to use from any thread.
class Workshop {
public:
    explicit Workshop(Settings given) : settings(std::move(given)), cache(settings.cache) {}

    const Settings settings;
    const Cache cache;
    Problems problems;

    /// Calls `read` with each source below `folder` (of the assets) that has this extension, and its text.
    /// What it throws is reported against that file.
    void readSources(const fs::path& folder, std::string_view extension,
                     const std::function<void(const fs::path&, const std::string&)>& read);

    /// Puts a file into the resource folder; one that already holds these bytes is left alone.
    /// Throws when this bake has written the same path before.
    void write(const fs::path& path, std::string_view bytes);

    /// Writes what the cache holds under `key`, or else what `make` returns, which the cache then keeps.
    void produce(const fs::path& path, const std::string& key, const std::function<std::string()>& make);

    /// Deletes what an earlier bake wrote and this one did not. Files put there by others stay.
    void removeLeftovers();

private:
    std::mutex mutex_;
    std::set<std::string> written_;
};

}  // namespace bake
