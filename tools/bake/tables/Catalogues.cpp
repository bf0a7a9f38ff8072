/*
 * Turns each JSON catalogue into two property lists, one per language, with the same nesting of
 * dictionaries. Each file is parsed once; then a Translator walks the whole tree once per
 * language, picking that language's half of every text. Problems are gathered in the shop's shared
 * list under the place of the value they concern.
 */
#include "bake/core/PropertyList.h"
#include "bake/core/Text.h"
#include "bake/tables/JsonSource.h"
#include "bake/tables/Tables.h"

namespace bake {
namespace {

/// Copies a catalogue into a property list in one language.
struct Translator {
    const JsonSource& source;
    Language language;
    Problems& problems;

    void copy(const Json::Value& object, PropertyList::Dictionary dictionary) const {
        for (const std::string& name : JsonSource::namesIn(object)) {
            const Json::Value& value = object[name];
            if (value.isObject()) {
                copy(value, dictionary.addDictionary(name));
            } else {
                // Each text is attempted on its own, so a problem carries the line of that very
                // value and not of the object around it.
                problems.attempt(source.placeOf(value),
                                 [&] { dictionary.addText(name, textOf(name, value)); });
            }
        }
    }

    std::string textOf(const std::string& name, const Json::Value& value) const {
        if (!value.isString()) fail("'{}' is neither an object nor a text", name);
        const std::string both = value.asString();
        // A bar at either end means that one half is empty: "|Fish" and "Fish|" both fail here.
        if (both.starts_with('|') || both.ends_with('|')) fail("'{}' is missing a language", name);
        return std::string(inLanguage(both, language));
    }
};

}  // namespace

void bakeCatalogues(Workshop& shop) {
    shop.readSources("catalogues", ".json", [&](const fs::path& file, const std::string& text) {
        const JsonSource source(file, text);
        for (const Language language : {Language::Chinese, Language::English}) {
            PropertyList list;
            Translator{source, language, shop.problems}.copy(source.root(), list.root());
            const char* ending = language == Language::English ? "_en.plist" : ".plist";
            shop.write(kTextureFolder / (file.stem().string() + ending), list.text());
        }
    });
}

}  // namespace bake
