/*
 * Finds, decodes and caches textures by file name. `load` goes from the cache through path
 * resolution to `textureFrom`, which either decodes at once or, for an archive without preloading,
 * reads just the header. `loadAll` fills the cache ahead of `load`, unpacking archives on several
 * threads and creating the textures on the calling one. Each finished texture holds a source that
 * reads its file again, using the archive key of that moment.
 */
#include <algorithm>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/NameMap.h"
#include "engine/io/Files.h"
#include "engine/io/ImageFile.h"
#include "engine/io/TextureArchive.h"
#include "engine/render/SpriteFrames.h"

namespace engine {
namespace {

struct TextureCache {
    NameMap<Ref<Texture>> byFile;
    ArchiveKey key{};
    bool preloading = true;
};

TextureCache& cache() {
    static Immortal<TextureCache> instance;
    return *instance;
}

std::optional<Image> decode(const std::string& path, std::string_view bytes) {
    // `peek` tells archives from ordinary picture files, so the file's extension plays no part.
    std::optional<Image> image =
        TextureArchive::peek(bytes) ? TextureArchive::unpack(bytes, cache().key) : ImageFile::decode(bytes);
    if (!image) logError("Cannot read the picture %s: it is damaged, or the archive key is wrong", path);
    return image;
}

// `image` is what `path` holds, decoded already.
Ref<Texture> textureOf(const std::string& path, std::optional<Image> image) {
    const auto readAgain = [path] { return decode(path, Files::read(path).value_or("")); };
    // The first source hands over the pixels already decoded, without a copy. It refers to the
    // local `image`, so `setSource` has to replace it before this function returns. Without
    // preloading nothing has asked for the pixels by then; they are discarded and decoded again at
    // the first bind.
    auto texture =
        std::make_shared<Texture>(image->width, image->height, [&image] { return std::move(image); });
    if (cache().preloading) texture->bind();
    texture->setSource(readAgain);
    return texture;
}

Ref<Texture> textureFrom(const std::string& path) {
    const std::string bytes = Files::read(path).value_or("");
    // The header gives the size, which is all a texture needs until it is drawn. Damage further
    // inside such an archive is thus logged at the first bind and not here.
    if (const std::optional<Image> header = TextureArchive::peek(bytes); header && !cache().preloading) {
        const auto readAgain = [path] { return decode(path, Files::read(path).value_or("")); };
        return std::make_shared<Texture>(header->width, header->height, readAgain);
    }
    std::optional<Image> image = decode(path, bytes);
    return image ? textureOf(path, std::move(image)) : nullptr;
}

/// An archive being decoded beside others.
struct Unpacking {
    std::string file;
    std::string path;
    std::string bytes;
    std::optional<Image> image;
};

}  // namespace

Ref<Texture> Textures::load(std::string_view file) {
    if (Ref<Texture> texture = cached(file)) return texture;
    const std::optional<std::string> path = Files::resolve(file);
    Ref<Texture> texture = path ? textureFrom(*path) : nullptr;
    // The key is the name as asked for, not the resolved path. Failures are not kept, so the next
    // call looks for the file again.
    if (texture) cache().byFile.emplace(file, texture);
    return texture;
}

void Textures::loadAll(std::span<const std::string> files) {
    std::vector<Unpacking> unpackings;
    for (const std::string& file : files) {
        const auto listed = [&file](const Unpacking& unpacking) { return unpacking.file == file; };
        // A name given twice is unpacked once.
        if (cached(file) || std::ranges::any_of(unpackings, listed)) continue;
        const std::optional<std::string> path = Files::resolve(file);
        if (!path) continue;
        std::string bytes = Files::read(*path).value_or("");
        // Whatever is not collected here, such as a PNG or a missing file, waits for a later
        // `load`.
        if (cache().preloading && TextureArchive::peek(bytes))
            unpackings.push_back({file, *path, std::move(bytes)});
    }
    if (unpackings.size() < 2) return;  // `load` does as well alone

    // Unpacking an archive touches nothing shared, and inflating is most of loading one.
    {
        // The workers hold references into `unpackings`, which therefore must not grow while they
        // run. The end of this block joins them, so every image is settled before the next loop
        // reads it.
        std::vector<std::jthread> workers;
        for (Unpacking& unpacking : unpackings) {
            // The key is copied on the calling thread, so that no worker touches the cache.
            workers.emplace_back([&unpacking, key = cache().key] {
                unpacking.image = TextureArchive::unpack(unpacking.bytes, key);
            });
        }
    }
    for (Unpacking& unpacking : unpackings) {
        // A damaged one is left to `load`, which says so.
        if (unpacking.image)
            cache().byFile.emplace(unpacking.file, textureOf(unpacking.path, std::move(unpacking.image)));
    }
}

Ref<Texture> Textures::cached(std::string_view file) {
    const auto found = cache().byFile.find(file);
    return found == cache().byFile.end() ? nullptr : found->second;
}

void Textures::drop(std::string_view file) { cache().byFile.erase(std::string(file)); }

void Textures::setArchiveKeyPart(int index, std::uint32_t part) {
    // An index outside 0 to 3 changes nothing.
    if (check(index >= 0 && index < std::ssize(cache().key), "the archive key has four parts")) {
        cache().key[static_cast<std::size_t>(index)] = part;
    }
}

void Textures::setPreloading(bool preloading) { cache().preloading = preloading; }

}  // namespace engine
