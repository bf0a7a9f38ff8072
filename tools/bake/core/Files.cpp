/*
 * Reads, replaces and lists files for the rest of the baker. A missing file is an ordinary result
 * when reading, while a failed replacement throws.
 */
#include "bake/core/Files.h"

#include <algorithm>
#include <fstream>

#include <unistd.h>

#include "bake/core/Problems.h"

namespace bake {

std::optional<std::string> readFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void replaceFile(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // The draft lies beside its target, so the rename stays within one file system and swaps the
    // file in one step. The thread id keeps threads that write the same path from sharing a draft.
    const fs::path draft = fmt::format("{}.{}.draft", path.string(), gettid());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk shows up in the check below and the old file
    // survives.
    file.close();
    if (!file) {
        fs::remove(draft);
        fail("cannot write {}", path.string());
    }
    fs::rename(draft, path);
}

std::vector<fs::path> findFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes runs repeatable.
    std::ranges::sort(files);
    return files;
}

}  // namespace bake
