#include "engine/io/Zip.h"

#include <memory>

#include <unzip.h>
#include <zip.h>

#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr std::size_t kLargestEntry = 64 << 20;

bool writeEntry(zipFile archive, const std::string& name, std::string_view bytes) {
    const zip_fileinfo undated{};
    return zipOpenNewFileInZip(archive, name.c_str(), &undated, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                               Z_DEFAULT_COMPRESSION) == ZIP_OK &&
           zipWriteInFileInZip(archive, bytes.data(), static_cast<unsigned>(bytes.size())) == ZIP_OK &&
           zipCloseFileInZip(archive) == ZIP_OK;
}

}  // namespace

bool Zip::write(const std::string& archivePath, const std::string& entryName, std::string_view bytes) {
    // Made empty first, which gives it the permissions of the player's other files.
    if (bytes.size() > kLargestEntry || !Files::write(archivePath, {})) return false;
    const zipFile archive = zipOpen(archivePath.c_str(), APPEND_STATUS_CREATE);
    const bool written = archive && writeEntry(archive, entryName, bytes);
    const bool closed = archive && zipClose(archive, nullptr) == ZIP_OK;
    if (!written || !closed) Files::remove(archivePath);
    return written && closed;
}

std::optional<std::string> Zip::read(const std::string& archivePath, const std::string& entryName) {
    constexpr int kCaseSensitive = 1;
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen(archivePath.c_str()), unzClose);
    unz_file_info entry{};
    if (!archive || unzLocateFile(archive.get(), entryName.c_str(), kCaseSensitive) != UNZ_OK ||
        unzGetCurrentFileInfo(archive.get(), &entry, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        entry.uncompressed_size > kLargestEntry || unzOpenCurrentFile(archive.get()) != UNZ_OK) {
        return std::nullopt;
    }
    std::string bytes(entry.uncompressed_size, '\0');
    const int count = unzReadCurrentFile(archive.get(), bytes.data(), static_cast<unsigned>(bytes.size()));
    // Closing the entry is what checks its sum.
    if (count != std::ssize(bytes) || unzCloseCurrentFile(archive.get()) != UNZ_OK) return std::nullopt;
    return bytes;
}

}  // namespace engine
