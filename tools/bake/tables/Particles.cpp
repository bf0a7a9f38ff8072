/*
 * Turns emitter scripts into property lists. Each statement's first word is a name pattern, which
 * may expand to several names, and each name gets a file of its own. For each of them the
 * statement's defaults and its own assignments are merged, checked for required keys and then
 * written with the type that each key calls for. An unknown key or an ill-formed value fails.
 */
#include <algorithm>
#include <array>
#include <span>

#include "bake/core/PropertyList.h"
#include "bake/core/Text.h"
#include "bake/script/NamePattern.h"
#include "bake/script/Script.h"
#include "bake/tables/Tables.h"

namespace bake {
namespace {

// The settings written as reals. A new one has to be listed here, or addSetting refuses it.
constexpr auto kRealKeys = std::to_array<std::string_view>({"duration",
                                                            "emissionRate",
                                                            "life",
                                                            "lifeSpread",
                                                            "angle",
                                                            "angleSpread",
                                                            "speed",
                                                            "speedSpread",
                                                            "gravityX",
                                                            "gravityY",
                                                            "radialAcceleration",
                                                            "tangentialAcceleration",
                                                            "spreadX",
                                                            "spreadY",
                                                            "startSize",
                                                            "startSizeSpread",
                                                            "endSize",
                                                            "startSpin",
                                                            "startSpinSpread",
                                                            "endSpin",
                                                            "endSpinSpread"});
constexpr std::array kRequiredKeys{"picture", "maxParticles", "life"};

bool isColor(std::string_view text) {
    // The literal serves only for its length of nine, so the alpha digits are not optional:
    // "#ff8800ff" is a color and "#ff8800" is not.
    return text.size() == std::string_view("#rrggbbaa").size() && text.starts_with('#') &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
}

// The key and the form of the value are tested together, so a known key with a bad value, such as
// "additive=yes" or "life=long", falls through to the same failure as an unknown key.
void addSetting(PropertyList::Dictionary emitter, const std::string& key, const std::string& value) {
    const auto number = parseNumber(value);
    // A picture is taken as it stands, even if it looks like a number.
    if (key == "picture" || ((key == "startColor" || key == "endColor") && isColor(value))) {
        emitter.addText(key, value);
    } else if (key == "additive" && (value == "true" || value == "false")) {
        emitter.addBoolean(key, value == "true");
    } else if (key == "maxParticles" && number) {
        // The list holds a whole number here, so a fraction is cut off: 12.7 becomes 12.
        emitter.addInteger(key, static_cast<int>(*number));
    } else if (std::ranges::count(kRealKeys, key) && number) {
        emitter.addReal(key, *number);
    } else {
        fail("{}={} is no setting of an emitter", key, value);
    }
}

std::string describeEmitter(const Statement& statement, const Scope& scope) {
    // A copy, because the line's own assignments overwrite the defaults in it, and the statement
    // is used again for the next name.
    Variables settings = statement.defaults;
    for (const std::string& word : std::span(statement.words).subspan(1)) {
        const auto assignment = asAssignment(word);
        if (!assignment) fail("expected name=value, not '{}'", word);
        // Only values written on the line have variables filled in at this point; defaults are
        // taken over as they are.
        settings[assignment->first] = substitute(assignment->second, scope);
    }
    // Checked after the merge, so a default can supply a required key.
    for (const char* key : kRequiredKeys) {
        if (!settings.contains(key)) fail("an emitter needs '{}'", key);
    }
    PropertyList list;
    for (const auto& [key, value] : settings) addSetting(list.root(), key, value);
    return list.text();
}

}  // namespace

void bakeParticles(Workshop& shop) {
    shop.readSources("particles", ".particles", [&](const fs::path& file, const std::string& text) {
        runScript(file, text, shop.problems, [&](const Statement& statement) {
            // Each expanded name brings its own variables, so the same line can give its emitters
            // different settings.
            for (const NamedFrame& emitter : expandName(statement.words[0], statement.variables)) {
                shop.write("particles/" + emitter.name, describeEmitter(statement, {emitter.variables}));
            }
        });
    });
}

}  // namespace bake
