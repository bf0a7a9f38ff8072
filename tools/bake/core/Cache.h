#pragma once

#include <initializer_list>

#include "bake/core/Files.h"

namespace bake {

/// A hash of all the ingredients, in hexadecimal: the key of whatever is made from them.
std::string digestOf(std::initializer_list<std::string_view> ingredients);

/// Work that was done before, filed under a digest of all that went into it. Any number of threads, processes
/// and checkouts may share one folder. A cache that cannot be read or written costs time and nothing else.
class Cache {
public:
    explicit Cache(fs::path folder) : folder_(std::move(folder)) {}

    /// "lagoon-bake" in the user's cache folder.
    static fs::path defaultFolder();

    bool has(const std::string& key) const;
    std::optional<std::string> find(const std::string& key) const;
    void keep(const std::string& key, std::string_view bytes) const;

    /// Deletes what nobody has asked for in a fortnight.
    void forgetUnused() const;

private:
    fs::path folder_;
};

}  // namespace bake
