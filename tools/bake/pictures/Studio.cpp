/*
 * Composes recipes into self-contained SVG pictures and turns those into pixels by way of a cache.
 * compose() works on the recipes in parallel, then gathers the results one after another in a
 * Roll, which refuses repeated names and resolves aliases. Each picture's key is a digest of its
 * SVG and the raster version; prepare() and imageOf() use it to find or store the pixels, so
 * pictures that look the same share one entry.
 */
#include "bake/pictures/Studio.h"

#include "bake/core/Parallel.h"
#include "bake/pictures/Composition.h"
#include "bake/raster/Renderer.h"
#include "engine/io/TextureArchive.h"

namespace bake {
namespace {

// The cache keeps pixels in the game's own container, which compresses them and notices damage.
constexpr engine::ArchiveKey kCacheKey{};

/// Pictures in the order of their adding, no two of the same name.
class Roll {
public:
    void add(Picture picture) {
        // The index is taken before the picture is appended, so it is the place the picture is
        // about to get. On a repeated name the first picture stays.
        const auto [first, added] = indices_.emplace(picture.entry.name, pictures.size());
        if (!added) {
            fail("'{}' is made twice; first at {}", first->first, pictures[first->second].entry.place.text());
        }
        pictures.push_back(std::move(picture));
    }

    void add(const Alias& alias) {
        const auto original = indices_.find(alias.original);
        if (original == indices_.end()) fail("there is no picture '{}'", alias.original);
        // The copy keeps the original's SVG and key, so an alias needs no rendering of its own. An
        // alias of an alias works if that one was added earlier.
        Picture twin = pictures[original->second];
        twin.entry = alias.entry;
        add(std::move(twin));
    }

    std::vector<Picture> pictures;

private:
    std::map<std::string, std::size_t> indices_;
};

}  // namespace

std::string_view Studio::version() { return LAGOON_RASTER_VERSION; }

std::vector<Picture> Studio::compose(const Manifest& manifest) const {
    std::vector<std::pair<const Recipe*, std::vector<Picture>>> jobs;
    for (const Recipe& recipe : manifest.recipes) jobs.push_back({&recipe, {}});
    // Each job writes to its own slot of a vector that no longer grows, so no lock is needed for
    // the results. A recipe that fails leaves its slot empty.
    inParallel(jobs, [&](auto& job) {
        shop_.problems.attempt(job.first->entry.place, [&] { job.second = composeLanguages(*job.first); });
    });

    // Adding in sequence keeps the manifest's order and makes it certain which of two equal names
    // came first, however the threads ran.
    Roll roll;
    for (auto& [recipe, pictures] : jobs) {
        for (Picture& picture : pictures) {
            shop_.problems.attempt(recipe->entry.place, [&] { roll.add(std::move(picture)); });
        }
    }
    for (const Alias& alias : manifest.aliases)
        shop_.problems.attempt(alias.entry.place, [&] { roll.add(alias); });
    // A member of a local object is not moved by itself on return; without the move the pictures
    // would be copied.
    return std::move(roll.pictures);
}

std::vector<Picture> Studio::composeLanguages(const Recipe& recipe) const {
    std::vector<Picture> pictures;
    for (const Language language : {Language::Chinese, Language::English}) {
        const Composition composition(library_, recipe, language);
        Picture picture{recipe.entry, composition.size(), composition.svg()};
        if (language == Language::English) picture.entry.name = englishName(recipe.entry.name);
        // The name and `trimmed` stay out of the key, since render() is given nothing but the SVG.
        picture.key = digestOf({version(), picture.svg});
        picture.trimmed = recipe.trimmed;
        pictures.push_back(std::move(picture));
        // Chinese comes first; the English round follows only if the recipe asks for a twin or the
        // Chinese composition proved bilingual.
        if (!recipe.englishTwin && !composition.bilingual()) break;
    }
    return pictures;
}

void Studio::prepare(std::vector<const Picture*> pictures) const {
    std::set<std::string_view> seen;
    // Of pictures with the same key one is enough, and two threads would otherwise render the same
    // pixels at once.
    std::erase_if(pictures, [&](const Picture* picture) { return !seen.insert(picture->key).second; });
    // The largest first, so that no core is left alone with a whole sea at the end.
    std::ranges::stable_sort(pictures, std::greater{}, [](const Picture* picture) {
        return picture->size.width * picture->size.height;
    });
    inParallel(pictures, [&](const Picture* picture) {
        if (!shop_.cache.has(picture->key))
            shop_.problems.attempt(picture->entry.place, [&] { imageOf(*picture); });
    });
}

engine::Image Studio::imageOf(const Picture& picture) const {
    if (const auto archive = shop_.cache.find(picture.key)) {
        // An entry that cannot be unpacked counts as missing: the picture is rendered again and
        // kept under the same key.
        if (auto image = engine::TextureArchive::unpack(*archive, kCacheKey)) return std::move(*image);
    }
    engine::Image image = render(picture.svg);
    shop_.cache.keep(picture.key, engine::TextureArchive::pack(image, kCacheKey));
    return image;
}

}  // namespace bake
