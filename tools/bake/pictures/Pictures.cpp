/*
 * Bakes the manifests' pictures into texture sheets and loose files. Pictures are composed first,
 * then grouped into outputs, and each output gets a key digested from what goes into it. Only
 * pictures whose output key the cache lacks are prepared, before the outputs are written in
 * parallel. Outputs point into the vector of pictures, which must stay unchanged until the writing
 * is done.
 */
#include "bake/pictures/Pictures.h"

#include "bake/core/Parallel.h"
#include "bake/pictures/Studio.h"
#include "bake/raster/Pixels.h"
#include "bake/raster/Sheet.h"
#include "engine/io/TextureArchive.h"

namespace bake {
namespace {

/// A sheet or a loose file, and the pictures that go into it.
struct Output {
    Place place;
    std::string name;
    bool sheet = false;
    std::vector<const Picture*> pictures;
    // Empty until bakePictures() fills it in, which must come before writing.
    std::string key;
};

std::string keyOf(const Output& output, const Settings& settings) {
    std::string contents;
    for (const Picture* picture : output.pictures) {
        // Names, order and trimming count as well as the pictures' own keys, so a change in one of
        // them gives the output a new key.
        contents += fmt::format("{}\n{} {}\n", picture->entry.name, picture->key, picture->trimmed);
    }
    return digestOf({Studio::version(), output.name, contents, settings.archiveKey});
}

std::vector<Output> planOutputs(const Manifest& manifest, const std::vector<Picture>& pictures) {
    std::vector<Output> outputs;
    // Sheets go in first, so the search below meets a sheet before a loose file of the same name.
    // It finds one because the manifest reader records a sheet before it reads the pictures on it.
    for (const auto& [name, place] : manifest.sheets) outputs.push_back({place, name, true});
    for (const Picture& picture : pictures) {
        const Entry& entry = picture.entry;
        if (entry.sheet.empty()) {
            outputs.push_back({entry.place, entry.name, false, {&picture}});
        } else {
            std::ranges::find(outputs, entry.sheet, &Output::name)->pictures.push_back(&picture);
        }
    }
    return outputs;
}

void writeLooseFile(Workshop& shop, const Studio& studio, const Output& output) {
    shop.produce(kTextureFolder / output.name, output.key, [&] {
        // planOutputs() gives a loose file exactly one picture.
        const engine::Image image = studio.imageOf(*output.pictures.front());
        if (output.name.ends_with(".jpg")) return encodeJpeg(image);
        if (output.name.ends_with(".png")) return encodePng(image);
        fail("a file of its own must end in .png or .jpg");
    });
}

void writeSheet(Workshop& shop, const Studio& studio, const Output& output) {
    const auto archiveKey = engine::TextureArchive::parseKey(shop.settings.archiveKey);
    if (!archiveKey) fail("the archive key needs 32 hexadecimal digits");

    std::optional<Sheet> sheet;
    // Packs on the first call and returns the same sheet on the next, so the texture and its frame
    // list agree on the layout.
    const auto packed = [&]() -> const Sheet& {
        if (sheet) return *sheet;
        sheet.emplace();
        for (const Picture* picture : output.pictures) {
            sheet->add(picture->entry.name, studio.imageOf(*picture), picture->trimmed);
        }
        sheet->pack();
        return *sheet;
    };
    const std::string texture = output.name + ".pvr.ccz";
    shop.produce(kTextureFolder / texture, output.key,
                 [&] { return engine::TextureArchive::pack(packed().texture(), *archiveKey); });
    // The texture already uses the output's key, so the frame list gets one derived from it. It
    // names the texture without its folder: "ui/main" gives "main.pvr.ccz".
    shop.produce(kTextureFolder / (output.name + ".plist"), digestOf({output.key, "frames"}),
                 [&] { return packed().propertyList(fs::path(texture).filename()); });
}

}  // namespace

void bakePictures(Workshop& shop) {
    const Manifest manifest = readManifests(shop);
    const Studio studio(shop);
    const std::vector<Picture> pictures = studio.compose(manifest);
    std::vector<Output> outputs = planOutputs(manifest, pictures);

    std::vector<const Picture*> needed;
    for (Output& output : outputs) {
        output.key = keyOf(output, shop.settings);
        // An output that lacks its key needs its whole set of pictures, even if only one of them
        // changed.
        if (!shop.cache.has(output.key))
            needed.insert(needed.end(), output.pictures.begin(), output.pictures.end());
    }
    studio.prepare(needed);
    inParallel(outputs, [&](const Output& output) {
        shop.problems.attempt(output.place,
                              [&] { (output.sheet ? writeSheet : writeLooseFile)(shop, studio, output); });
    });
}

}  // namespace bake
