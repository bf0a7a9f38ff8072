/*
 * Parses the SVG files under the art folder once and answers lookups by drawing name and by shared
 * id. Sources sit in a map keyed by normalised path, and definitions point into their documents,
 * which works because map entries do not move. A file that fails to load stays in the map marked
 * as not sound, so that find() can tell a damaged drawing from a missing one.
 */
#include "bake/pictures/Library.h"

#include "bake/core/Text.h"

namespace bake {

// The parser's offset counts bytes of the text it was given, so `text` must stay as it was when
// parsed.
Place Source::placeOf(pugi::xml_node node) const { return {file, lineAt(text, node.offset_debug())}; }

Library::Library(Workshop& shop) : folder_((shop.settings.assets / "art").lexically_normal()) {
    shop.readSources("art", ".svg", [&](const fs::path& file, const std::string& text) {
        Source& source = sources_[file.lexically_normal()];
        source.file = file.lexically_normal();
        source.text = text;
        const pugi::xml_parse_result result = source.document.load_string(text.c_str());
        if (!result) return shop.problems.report({file, lineAt(text, result.offset)}, result.description());
        if (source.root().name() != std::string_view("svg")) fail("this is not an SVG drawing");
        // Set only after both checks, so a file that fails either one stays unsound.
        source.sound = true;
        // Files directly in defs count, those in folders below it do not.
        if (source.file.parent_path() == folder_ / "defs") addDefinitions(source, shop.problems);
    });
}

void Library::addDefinitions(const Source& source, Problems& problems) {
    // Searches below the root, so an id on the <svg> itself makes no definition.
    for (const pugi::xpath_node& found : source.root().select_nodes(".//*[@id]")) {
        const pugi::xml_node node = found.node();
        // emplace() keeps the first definition of an id; a later one is only reported.
        const auto [first, added] =
            definitions_.emplace(node.attribute("id").value(), Definition{&source, node});
        if (added) continue;
        problems.report(source.placeOf(node),
                        fmt::format("the shared id '{}' is made twice; first at {}", first->first,
                                    first->second.source->placeOf(first->second.node).text()));
    }
}

const Source& Library::find(const std::string& name, const fs::path& neighbour) const {
    // A neighbour hides a drawing of the same name at the top, even if the neighbour is damaged.
    // Names may hold folders: "../sea/weed" beside art/fish/a.svg finds art/sea/weed.svg.
    for (const fs::path& folder : {neighbour.parent_path(), folder_}) {
        const auto found = sources_.find((folder / (name + ".svg")).lexically_normal());
        if (found == sources_.end()) continue;
        if (!found->second.sound) fail("the drawing '{}' is damaged", name);
        return found->second;
    }
    fail("there is no drawing '{}'", name);
}

const Library::Definition* Library::definition(const std::string& id) const {
    const auto found = definitions_.find(id);
    return found == definitions_.end() ? nullptr : &found->second;
}

std::pair<std::string, std::string> Library::toneColors(const std::string& tone) const {
    const Definition* gradient = definition(tone);
    // The stops must be the element's own children. A single stop serves as both first and last
    // colour.
    if (!gradient || !gradient->node.child("stop")) fail("there is no tone '{}'", tone);
    return {gradient->node.child("stop").attribute("stop-color").value(),
            gradient->node.last_child().attribute("stop-color").value()};
}

}  // namespace bake
