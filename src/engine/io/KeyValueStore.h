#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Small settings that outlast the process. Every change reaches the disk by itself, atomically, and texts
/// come back byte for byte. A store that cannot be read is set aside, never overwritten.
///
/// Everything is kept as text, so an entry can be read as another kind than it was written.
class KeyValueStore {
public:
    /// The one in the writable directory.
    static KeyValueStore& shared();
    explicit KeyValueStore(std::string path);

    bool contains(std::string_view key) const { return entries_.contains(key); }
    std::string getText(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::int64_t getLong(std::string_view key, std::int64_t fallback = 0) const;
    double getReal(std::string_view key, double fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

    /// Each answers whether the disk now holds the value. If not it is still kept in memory, and goes to the
    /// disk with the next change or `flush`.
    bool setText(std::string_view key, std::string_view value);
    bool setInt(std::string_view key, std::int64_t value);
    bool setReal(std::string_view key, double value);
    bool setBool(std::string_view key, bool value);
    bool remove(std::string_view key);
    /// Tries again after a failed write; true when the disk is up to date.
    bool flush();

private:
    bool load();

    std::string path_;
    std::map<std::string, std::string, std::less<>> entries_;
    bool unsaved_ = false;
    bool writable_ = true;
};

}  // namespace engine
