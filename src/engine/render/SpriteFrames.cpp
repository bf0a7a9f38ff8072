#include "engine/render/SpriteFrames.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/NameMap.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

struct FrameCache {
    NameMap<Ref<const SpriteFrame>> byName;
    NameMap<std::vector<std::string>> namesBySheet;
};

FrameCache& cache() {
    static Immortal<FrameCache> instance;
    return *instance;
}

SpriteFrame frameFrom(const std::string& name, const Value& entry, const Ref<Texture>& texture) {
    const auto points = [&entry](std::string_view key) {
        return entry[key].real() / Director::shared().contentScale();
    };
    return {.name = name,
            .texture = texture,
            .region = {points("x"), points("y"), points("width"), points("height")},
            .trim = {points("left"), points("top")},
            .size = {points("sourceWidth"), points("sourceHeight")}};
}

}  // namespace

Ref<const SpriteFrame> SpriteFrame::of(Ref<Texture> texture, std::string name) {
    if (!texture) return nullptr;
    const Size size = texture->size();
    return std::make_shared<SpriteFrame>(
        SpriteFrame{std::move(name), std::move(texture), {{}, size}, {}, size});
}

bool SpriteFrames::loadSheet(std::string_view sheet) {
    if (cache().namesBySheet.contains(sheet)) return true;
    const Dictionary contents = PropertyList::load(sheet);
    const Ref<Texture> texture = Textures::load(contents["texture"].text());
    if (!texture) {
        reportMissing("sheet", sheet);
        return false;
    }
    const Dictionary frames = contents["frames"].dictionary();
    for (const auto& [name, entry] : frames) {
        cache().byName[name] = std::make_shared<SpriteFrame>(frameFrom(name, entry, texture));
    }
    cache().namesBySheet.emplace(sheet, frames.keys());
    return true;
}

void SpriteFrames::dropSheet(std::string_view sheet) {
    const auto found = cache().namesBySheet.find(sheet);
    if (found == cache().namesBySheet.end()) return;
    for (const std::string& name : found->second) cache().byName.erase(name);
    cache().namesBySheet.erase(found);
}

Ref<const SpriteFrame> SpriteFrames::find(std::string_view name) {
    if (const auto found = cache().byName.find(name); found != cache().byName.end()) return found->second;
    return SpriteFrame::of(Textures::load(name), std::string(name));
}

Ref<const SpriteFrame> SpriteFrames::get(std::string_view name) {
    Ref<const SpriteFrame> frame = find(name);
    if (!frame) reportMissing("picture", name);
    return frame;
}

}  // namespace engine
