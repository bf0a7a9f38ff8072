/*
 * Gives each test a scratch folder, runs the whole bake over the sources written there and decodes
 * what comes out. Sources go below the assets folder, bake() turns them into outputs and messages,
 * and the readers then go from a sheet's property list to its texture and from there to a single
 * frame. The frame readers look only at the sheet "test", so a bake that fills it has to come
 * first.
 */
#include "BakeTest.h"

#include <unistd.h>

#include "bake/Baker.h"
#include "engine/io/TextureArchive.h"

namespace bake {

// The bytes widen to int, so a failed comparison prints numbers and not characters.
Rgba pixelAt(const engine::Image& image, int x, int y) {
    Rgba pixel{};
    std::copy_n(&image.pixels.at(offsetOf(image, x, y)), pixel.size(), pixel.begin());
    return pixel;
}

// The process id keeps test programs that run side by side apart. Tests of one process use the
// same folder in turn, and the destructor empties it. The settings are built from folder_, which
// must therefore stay declared before them.
BakeTest::BakeTest()
    : folder_(fs::temp_directory_path() / fmt::format("lagoon-bake-test-{}", getpid())),
      settings_{folder_ / "assets", folder_ / "resources", folder_ / "cache",
                "000102030405060708090a0b0c0d0e0f", "4D07A3C15E9F28B6D0E1A47C3958BF2A"} {
    // Every test can use "box", which is 8 by 8 and red unless a layer passes another color.
    drawing("box", R"(width="8" height="8")",
            R"(<param color="#f00"/><rect width="${w}" height="${h}" fill="${color}"/>)");
}

BakeTest::~BakeTest() { fs::remove_all(folder_); }

void BakeTest::source(const fs::path& path, std::string_view text) const {
    replaceFile(settings_.assets / path, text);
}

void BakeTest::drawing(const std::string& name, std::string_view attributes, std::string_view body) const {
    source("art/" + name + ".svg", fmt::format("<svg {}>{}</svg>", attributes, body));
}

// Each call makes a new Workshop, so only the files in the scratch folder carry over from one bake
// to the next.
std::vector<std::string> BakeTest::bake() const {
    Workshop shop(settings_);
    bakeEverything(shop);
    const std::string prefix = settings_.assets.string() + '/';
    std::vector<std::string> messages = shop.problems.messages();
    for (std::string& message : messages) {
        // One message may name several files, so the search repeats until no prefix is left.
        for (auto at = message.find(prefix); at != message.npos; at = message.find(prefix)) {
            message.erase(at, prefix.size());
        }
    }
    return messages;
}

// Replaces the lines of an earlier call. A "sheet" or "files" line among them sends what follows
// it elsewhere.
void BakeTest::bakeSheet(std::string_view lines) const {
    source("art/test.pictures", fmt::format("sheet test\n{}", lines));
    EXPECT_THAT(bake(), ::testing::IsEmpty());
}

std::optional<std::string> BakeTest::output(const fs::path& path) const {
    return readFile(settings_.output / path);
}

std::string BakeTest::valueIn(const fs::path& list, const std::vector<std::string>& keys) const {
    pugi::xml_document document;
    // A missing file is parsed as empty text. The null nodes of pugixml then pass through every
    // later step and end as an empty string.
    document.load_string(output(list).value_or("").c_str());
    pugi::xml_node value = document.child("plist").child("dict");
    for (const std::string& key : keys) {
        const auto isKey = [&](pugi::xml_node node) {
            return node.name() == std::string("key") && node.text().get() == key;
        };
        // In a property list the value is the element right after its key.
        value = value.find_child(isKey).next_sibling();
    }
    // An element without content, such as <true/>, has its value in its name.
    return value.first_child() ? value.text().get() : value.name();
}

int BakeTest::frameField(const std::string& name, const std::string& field) const {
    const std::string number = valueIn(kTextureFolder / "test.plist", {"frames", name, field});
    // Checked first because std::stoi would throw on empty text without naming the frame.
    if (number.empty()) fail("there is no frame '{}'", name);
    return std::stoi(number);
}

engine::Image BakeTest::texture(const std::string& sheet) const {
    // The file name is taken from the list itself, so a list that names the wrong texture fails
    // the test.
    const std::string file = valueIn(kTextureFolder / (sheet + ".plist"), {"texture"});
    const auto key = engine::TextureArchive::parseKey(settings_.archiveKey);
    return engine::TextureArchive::unpack(output(kTextureFolder / file).value(), key.value()).value();
}

engine::Image BakeTest::frame(const std::string& name) const {
    const auto field = [&](const char* key) { return frameField(name, key); };
    const engine::Image kept =
        cropped(texture("test"), {field("x"), field("y"), field("width"), field("height")});
    engine::Image whole = clearImage(field("sourceWidth"), field("sourceHeight"));
    const int left = field("left");
    const int top = field("top");
    // Copied row by row, since the rows of the kept part and of the whole picture differ in
    // length.
    for (int y = 0; y < kept.height; ++y) {
        std::copy_n(&kept.pixels[offsetOf(kept, 0, y)], kept.width * engine::Image::kBytesPerPixel,
                    &whole.pixels[offsetOf(whole, left, top + y)]);
    }
    return whole;
}

}  // namespace bake
