/*
 * Keeps named pictures from sheets in one cache and falls back to single picture files. Loading a
 * sheet fetches its texture, turns each entry into a frame in points and notes the sheet's frame
 * names, which later serve both to skip a repeated load and to drop the sheet. Lookups try these
 * frames first and then ask `Textures` for a file of that name.
 */
#include "engine/render/SpriteFrames.h"

#include <algorithm>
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
    // The sheet counts in pixels, so each length is divided by the content scale: at a scale of 2,
    // a width of 100 becomes 50 points.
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
    // Read before `texture` is moved from below.
    const Size size = texture->size();
    return std::make_shared<SpriteFrame>(
        SpriteFrame{std::move(name), std::move(texture), {{}, size}, {}, size});
}

namespace {

bool addSheet(std::string_view sheet, const Dictionary& contents) {
    // The texture comes first, so a failure registers neither frames nor sheet and a later call
    // tries again.
    const Ref<Texture> texture = Textures::load(contents["texture"].text());
    if (!texture) {
        reportMissing("sheet", sheet);
        return false;
    }
    const Dictionary frames = contents["frames"].dictionary();
    for (const auto& [name, entry] : frames) {
        // A name that is there already is replaced, so the sheet loaded last wins.
        cache().byName[name] = std::make_shared<SpriteFrame>(frameFrom(name, entry, texture));
    }
    cache().namesBySheet.emplace(sheet, frames.keys());
    return true;
}

}  // namespace

bool SpriteFrames::loadSheet(std::string_view sheet) {
    return cache().namesBySheet.contains(sheet) || addSheet(sheet, PropertyList::load(sheet));
}

void SpriteFrames::loadSheets(std::span<const std::string> sheets) {
    std::vector<std::pair<std::string, Dictionary>> unloaded;
    std::vector<std::string> textures;
    for (const std::string& sheet : sheets) {
        const auto listed = [&sheet](const auto& pending) { return pending.first == sheet; };
        // Skips sheets already loaded and repeats within the list: of "a", "b", "a" with "b"
        // loaded, only one "a" is left.
        if (cache().namesBySheet.contains(sheet) || std::ranges::any_of(unloaded, listed)) continue;
        Dictionary contents = PropertyList::load(sheet);
        textures.push_back(contents["texture"].text());
        unloaded.emplace_back(sheet, std::move(contents));
    }
    // This only fills the texture cache. `addSheet` then finds its texture there, or loads it
    // itself and reports a failure.
    Textures::loadAll(textures);
    for (const auto& [sheet, contents] : unloaded) addSheet(sheet, contents);
}

void SpriteFrames::dropSheet(std::string_view sheet) {
    const auto found = cache().namesBySheet.find(sheet);
    if (found == cache().namesBySheet.end()) return;
    // The names belong to the sheet's entry, so they are used up before that entry is erased.
    for (const std::string& name : found->second) cache().byName.erase(name);
    cache().namesBySheet.erase(found);
}

Ref<const SpriteFrame> SpriteFrames::find(std::string_view name) {
    if (const auto found = cache().byName.find(name); found != cache().byName.end()) return found->second;
    // A frame made from a file is not kept in `byName`: each call makes a new one, around the
    // texture that `Textures` caches. Without a texture, `of` answers null.
    return SpriteFrame::of(Textures::load(name), std::string(name));
}

Ref<const SpriteFrame> SpriteFrames::get(std::string_view name) {
    Ref<const SpriteFrame> frame = find(name);
    if (!frame) reportMissing("picture", name);
    return frame;
}

}  // namespace engine
