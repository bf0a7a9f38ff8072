/*
 * Keeps finished work as files named by digest, so that equal ingredients lead back to the same
 * file. A successful find also renews the file's time stamp, and forgetUnused judges age by that
 * stamp alone. File errors in has, find and keep are swallowed and simply count as a miss.
 */
#include "bake/core/Cache.h"

#include <array>
#include <chrono>
#include <cstdlib>

#include <cryptopp/sha.h>
#include <fmt/format.h>

namespace bake {
namespace {

constexpr std::chrono::days kShelfLife{14};
constexpr std::size_t kDigestBytes = 16;

}  // namespace

std::string digestOf(std::initializer_list<std::string_view> ingredients) {
    CryptoPP::SHA256 hash;
    const auto add = [&](std::string_view bytes) {
        hash.Update(reinterpret_cast<const CryptoPP::byte*>(bytes.data()), bytes.size());
    };
    for (const std::string_view ingredient : ingredients) {
        // The length prefix keeps the borders between ingredients: "ab", "c" is hashed as 2:ab1:c,
        // but "a", "bc" as 1:a2:bc.
        add(fmt::format("{}:", ingredient.size()));
        add(ingredient);
    }
    std::array<CryptoPP::byte, kDigestBytes> digest{};
    hash.TruncatedFinal(digest.data(), digest.size());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

fs::path Cache::defaultFolder() {
    // An empty variable counts as unset.
    if (const char* caches = std::getenv("XDG_CACHE_HOME"); caches && *caches) {
        return fs::path(caches) / "lagoon-bake";
    }
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".cache" / "lagoon-bake";
}

bool Cache::has(const std::string& key) const {
    std::error_code ignored;
    return fs::exists(folder_ / key, ignored);
}

std::optional<std::string> Cache::find(const std::string& key) const {
    std::error_code ignored;
    // Touching a file that does not exist only sets the ignored error and creates nothing;
    // readFile then returns none.
    fs::last_write_time(folder_ / key, fs::file_time_type::clock::now(), ignored);
    return readFile(folder_ / key);
}

void Cache::keep(const std::string& key, std::string_view bytes) const {
    try {
        replaceFile(folder_ / key, bytes);
    } catch (const std::exception&) {
        // The next bake does the work again.
    }
}

void Cache::forgetUnused() const {
    const auto oldest = fs::file_time_type::clock::now() - kShelfLife;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        // Keys are 32 hexadecimal digits, two for each of the 16 digest bytes. Names of another
        // length are left alone, such as the longer drafts of replaceFile.
        const bool ours = entry.path().filename().string().size() == 2 * kDigestBytes;
        if (ours && entry.last_write_time(error) < oldest && !error) fs::remove(entry, error);
    }
}

}  // namespace bake
