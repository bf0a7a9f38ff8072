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
    std::optional<Image> image =
        TextureArchive::peek(bytes) ? TextureArchive::unpack(bytes, cache().key) : ImageFile::decode(bytes);
    if (!image) logError("Cannot read the picture %s: it is damaged, or the archive key is wrong", path);
    return image;
}

Ref<Texture> textureFrom(const std::string& path) {
    const std::string bytes = Files::read(path).value_or("");
    const auto readAgain = [path] { return decode(path, Files::read(path).value_or("")); };
    if (const std::optional<Image> header = TextureArchive::peek(bytes); header && !cache().preloading) {
        return std::make_shared<Texture>(header->width, header->height, readAgain);
    }

    std::optional<Image> image = decode(path, bytes);
    if (!image) return nullptr;
    auto texture =
        std::make_shared<Texture>(image->width, image->height, [&image] { return std::move(image); });
    if (cache().preloading) texture->bind();
    texture->setSource(readAgain);
    return texture;
}

}  // namespace

Ref<Texture> Textures::load(std::string_view file) {
    if (Ref<Texture> texture = cached(file)) return texture;
    const std::optional<std::string> path = Files::resolve(file);
    Ref<Texture> texture = path ? textureFrom(*path) : nullptr;
    if (texture) cache().byFile.emplace(file, texture);
    return texture;
}

Ref<Texture> Textures::cached(std::string_view file) {
    const auto found = cache().byFile.find(file);
    return found == cache().byFile.end() ? nullptr : found->second;
}

void Textures::drop(std::string_view file) { cache().byFile.erase(std::string(file)); }

void Textures::setArchiveKeyPart(int index, std::uint32_t part) {
    if (check(index >= 0 && index < std::ssize(cache().key), "the archive key has four parts")) {
        cache().key[static_cast<std::size_t>(index)] = part;
    }
}

void Textures::setPreloading(bool preloading) { cache().preloading = preloading; }

}  // namespace engine
