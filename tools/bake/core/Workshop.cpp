/*
 * Carries files from the sources to the resource folder. Steps read through readSources and
 * deliver through write, or through produce when the cache may already hold the result. Both ways
 * end in written_, which removeLeftovers compares with the previous ledger once the steps are
 * done.
 */
#include "bake/core/Workshop.h"

#include "bake/core/Text.h"

namespace bake {
namespace {

// Lists the baker's own files in the resource folder.
constexpr std::string_view kLedger = ".baked";

// Normalising first exposes hidden climbs: "a/../../b" becomes "../b" and is refused, while
// "a/../b" becomes "b" and passes.
bool staysInside(const fs::path& path) {
    return !path.empty() && path.is_relative() && *path.lexically_normal().begin() != "..";
}

}  // namespace

void Workshop::readSources(const fs::path& folder, std::string_view extension,
                           const std::function<void(const fs::path&, const std::string&)>& read) {
    for (const fs::path& file : findFiles(settings.assets / folder, extension)) {
        problems.attempt({file}, [&] {
            const auto text = readFile(file);
            if (!text) fail("cannot be read");
            read(file, *text);
        });
    }
}

void Workshop::write(const fs::path& path, std::string_view bytes) {
    if (!staysInside(path)) fail("{} lies outside the resource folder", path.string());
    // The lock covers only the entry in written_; reading and writing the file happen outside it,
    // so threads do not wait for each other's disk work.
    if (const std::lock_guard lock(mutex_); !written_.insert(path).second) {
        fail("{} is made twice", path.string());
    }
    if (readFile(settings.output / path) != bytes) replaceFile(settings.output / path, bytes);
}

void Workshop::produce(const fs::path& path, const std::string& key,
                       const std::function<std::string()>& make) {
    std::optional<std::string> bytes = cache.find(key);
    if (!bytes) {
        bytes = make();
        cache.keep(key, *bytes);
    }
    write(path, *bytes);
}

void Workshop::removeLeftovers() {
    const fs::path ledger = settings.output / kLedger;
    for (const std::string& path : split(readFile(ledger).value_or(""), '\n')) {
        // The ledger ends in a line break, so split also yields an empty piece, which staysInside
        // rejects.
        if (staysInside(path) && !written_.contains(path)) fs::remove(settings.output / path);
    }
    replaceFile(ledger, fmt::format("{}\n", fmt::join(written_, "\n")));
}

}  // namespace bake
