#include "engine/io/Files.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Places {
    fs::path resourceRoot;
    std::vector<std::string> searchPaths;
    std::string writableDirectory;
    std::atomic<bool> syncing = true;
};

Places& places() {
    static Immortal<Places> instance;
    return *instance;
}

class Descriptor {
public:
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }

    explicit operator bool() const { return number_ >= 0; }
    int number() const { return number_; }
    bool close() { return number_ < 0 || ::close(std::exchange(number_, -1)) == 0; }
    bool sync() const { return !places().syncing || ::fsync(number_) == 0; }

    bool writeAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(number_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

private:
    int number_;
};

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::string lastError() { return std::generic_category().message(errno); }

}  // namespace

void Files::setSearchPaths(std::vector<std::string> paths) { places().searchPaths = std::move(paths); }

const std::vector<std::string>& Files::searchPaths() { return places().searchPaths; }

std::optional<std::string> Files::resolve(std::string_view name) {
    if (name.starts_with('/')) return isFile(name) ? std::optional<std::string>(name) : std::nullopt;
    for (const std::string& folder : places().searchPaths) {
        if (const fs::path path = places().resourceRoot / folder / name; isFile(path)) return path.string();
    }
    if (const fs::path path = places().resourceRoot / name; isFile(path)) return path.string();
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) {
    const std::optional<std::string> path = resolve(name);
    if (!path) return std::nullopt;
    const Descriptor file(::open(path->c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (!file || ::fstat(file.number(), &status) != 0) return std::nullopt;

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = ::read(file.number(), bytes.data() + done, bytes.size() - done);
        if (count == 0 || (count < 0 && errno != EINTR)) return std::nullopt;
        if (count > 0) done += static_cast<std::size_t>(count);
    }
    return bytes;
}

const std::string& Files::writableDirectory() { return places().writableDirectory; }

bool Files::write(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    Descriptor file(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR));
    if (!(file && file.writeAll(bytes) && file.sync() && file.close() &&
          ::rename(temporary.c_str(), path.c_str()) == 0)) {
        logError("Cannot write %s: %s. What it held before is kept.", path, lastError());
        ::unlink(temporary.c_str());
        return false;
    }
    // Only this makes the new name last through a power cut; without it the old file would come back, whole.
    if (const Descriptor folder(::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_CLOEXEC)); folder) {
        folder.sync();
    }
    return true;
}

bool Files::remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

std::optional<std::string> Files::setAside(const std::string& path) {
    std::string aside = path + ".damaged";
    std::error_code error;
    for (int number = 2; fs::exists(fs::symlink_status(aside, error)); ++number) {
        aside = formatText("%s.damaged-%d", path, number);
    }
    if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
    logError("Cannot set %s aside: %s", path, lastError());
    return std::nullopt;
}

bool Files::isPlainName(std::string_view name) {
    constexpr std::string_view kSeparators("/\\\0", 3);
    return !name.empty() && name.find_first_of(kSeparators) == name.npos && name.find("..") == name.npos;
}

void Files::setResourceRoot(std::string path) { places().resourceRoot = std::move(path); }

bool Files::setWritableDirectory(std::string path) {
    std::error_code error;
    const fs::path folder = fs::absolute(std::move(path), error).lexically_normal() / "";
    if (!error) fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder, error)) return false;
    // On a read-only disk this fails, and the game still runs from what is there.
    fs::permissions(folder, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, error);
    places().writableDirectory = folder.string();
    return true;
}

void Files::setSyncing(bool syncing) { places().syncing = syncing; }

}  // namespace engine
