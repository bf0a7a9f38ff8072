/*
 * Chooses pictures by pattern and shows them, either as pixels on a contact sheet or as lines of
 * text. Both ways go through choosePictures(), which composes the manifest and then drops what was
 * not asked for. The contact sheet renders the chosen pictures into the cache in parallel before
 * it collects them one by one; the list needs no rendering, as sizes are known once a picture is
 * composed.
 */
#include <fnmatch.h>

#include "bake/pictures/ContactSheet.h"
#include "bake/pictures/Pictures.h"
#include "bake/pictures/Studio.h"

namespace bake {
namespace {

constexpr int kFramesShown = 3;

// The wildcards work on the name, the name without folder and extension, and the sheet. The
// manifest's path is searched for the pattern as plain text, where * has no special meaning.
bool matches(const Entry& entry, const std::string& pattern, const Settings& settings) {
    const auto fits = [&](const std::string& name) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; };
    const std::string manifest = fs::path(entry.place.file).lexically_relative(settings.assets / "art");
    return fits(entry.name) || fits(fs::path(entry.name).stem()) || fits(entry.sheet) ||
           manifest.find(pattern) != manifest.npos;
}

bool isChosen(const Entry& entry, const Review& review, const Settings& settings) {
    return review.patterns.empty() || std::ranges::any_of(review.patterns, [&](const std::string& pattern) {
               return matches(entry, pattern, settings);
           });
}

// Of a long sequence, a few frames spread evenly. Numbered pictures are often a set and not a film, so
// "long" starts well above a few.
bool isSkippedFrame(const Recipe& recipe) {
    constexpr int kLongestShownWhole = 6;
    if (!recipe.numbered) return false;
    const int count = std::stoi(recipe.variables.at("count"));
    // Rounded up, so that about kFramesShown frames remain: a count of 12 gives 4 and keeps the
    // frames whose i is a multiple of 4, while a count of 6 is shown whole.
    const int stride = (count + kFramesShown - 1) / kFramesShown;
    return count > kLongestShownWhole && std::stoi(recipe.variables.at("i")) % stride != 0;
}

std::vector<Picture> choosePictures(Workshop& shop, const Studio& studio, const Review& review,
                                    bool everyFrame) {
    Manifest manifest = readManifests(shop);
    std::set<std::string> skipped;
    for (const Recipe& recipe : manifest.recipes) {
        if (!everyFrame && isSkippedFrame(recipe)) skipped.insert(recipe.entry.name);
    }
    // The whole manifest is composed before anything is dropped, because an alias finds its
    // original by name and may be chosen when the original is not.
    std::vector<Picture> pictures = studio.compose(manifest);
    std::erase_if(pictures, [&](const Picture& picture) {
        return skipped.contains(picture.entry.name) || !isChosen(picture.entry, review, shop.settings);
    });
    if (pictures.empty()) fail("no picture matches");
    return pictures;
}

}  // namespace

void writeContactSheet(Workshop& shop, const Review& review) {
    const Studio studio(shop);
    const std::vector<Picture> pictures = choosePictures(shop, studio, review, review.everyFrame);
    // These point into `pictures`, which must not grow or shrink until prepare() is done.
    std::vector<const Picture*> needed;
    for (const Picture& picture : pictures) needed.push_back(&picture);
    studio.prepare(needed);

    ContactSheet sheet(review.zoom);
    for (const Picture& picture : pictures) {
        shop.problems.attempt(picture.entry.place,
                              [&] { sheet.add(picture.entry.name, studio.imageOf(picture)); });
    }
    replaceFile(review.file, sheet.png(review.ground));
}

std::string listPictures(Workshop& shop, const Review& review) {
    std::string lines;
    for (const Picture& picture : choosePictures(shop, Studio(shop), review, true)) {
        const Entry& entry = picture.entry;
        lines += fmt::format("{} {}x{} {} {}\n", entry.name, picture.size.width, picture.size.height,
                             entry.sheet.empty() ? "(file)" : entry.sheet, entry.place.text());
    }
    return lines;
}

}  // namespace bake
