/*
 * Turns the .pictures manifests into sheets, recipes and aliases. Each statement goes to a
 * ManifestReader, which remembers the current sheet from line to line and expands the name on a
 * picture line into its frames. For each frame a new RecipeReader reads the remaining words from
 * left to right, so their order matters: the picture's size, a strip's characters, then sources,
 * each followed by its own settings. Values given as name=value are stored unevaluated, while
 * sizes are worked out at once.
 */
#include "bake/pictures/Manifest.h"

#include <algorithm>
#include <span>

#include "bake/raster/Sheet.h"
#include "bake/script/NamePattern.h"
#include "bake/script/Script.h"

namespace bake {
namespace {

using Words = std::span<const std::string>;

constexpr std::string_view kChineseSuffix = "_cn";

// Up to the first dot: 4 for "fish.idle.png". Without a dot, find() gives npos and the minimum is
// the whole length.
std::size_t stemLength(std::string_view name) { return std::min(name.find('.'), name.size()); }

// For "start_cn.png" the stem has 8 characters and the result is 5, the place where a suffix such
// as "_cli" goes in.
std::size_t stemLengthBeforeLanguage(std::string_view name) {
    const std::string_view stem = name.substr(0, stemLength(name));
    return stem.size() - (stem.ends_with(kChineseSuffix) ? kChineseSuffix.size() : 0);
}

// "160x64", once its expressions are evaluated.
std::optional<std::pair<double, double>> asSize(const std::string& word, const Variables& variables) {
    // A word that is no size gives nullopt rather than an error, so that the caller can try
    // another reading.
    const std::vector<std::string> sides = split(substitute(word, {variables}), 'x');
    if (sides.size() != 2 || !parseNumber(sides[0]) || !parseNumber(sides[1])) return std::nullopt;
    return std::pair(*parseNumber(sides[0]), *parseNumber(sides[1]));
}

/// Reads the words after a picture's name into its recipe, and those of its pressed and disabled twins.
class RecipeReader {
public:
    explicit RecipeReader(Recipe recipe) : recipe_(std::move(recipe)) {}

    std::vector<Recipe> read(Words words, bool strip) {
        // If the first word is no size it is left in place and read as the first source.
        if (!words.empty() && readPictureSize(words[0])) words = words.subspan(1);
        if (strip) {
            if (!recipe_.size || words.empty()) fail("a strip needs the size of a cell, then its characters");
            recipe_.cells = characters(words[0]);
            words = words.subspan(1);
        }
        for (const std::string& word : words) readWord(word);
        // Still set when there were no words left or the last one was "+".
        if (wantsSource_) fail("a source is missing");

        std::vector<Recipe> recipes{recipe_};
        // Twins are made after the last word, so flags and layers that follow "+cli" apply to them
        // too. "start_cn.png" gets the twin "start_cli_cn.png".
        for (const auto& [state, suffix] : twins_) {
            Recipe& twin = recipes.emplace_back(recipe_);
            twin.state = state;
            twin.entry.name.insert(stemLengthBeforeLanguage(twin.entry.name), suffix);
        }
        return recipes;
    }

private:
    bool readPictureSize(const std::string& word) {
        const auto size = asSize(word, recipe_.variables);
        if (!size) return false;
        const auto [width, height] = *size;
        // Checked before rounding, so 0.6 is refused although it would round to 1.
        if (std::min(width, height) < 1 || std::max(width, height) > kLargestSheetSide) {
            fail("{} is no size for a picture", word);
        }
        recipe_.size = {static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
        // From here on the words of this recipe can use the picture's size in their expressions.
        recipe_.variables["w"] = std::to_string(recipe_.size->width);
        recipe_.variables["h"] = std::to_string(recipe_.size->height);
        return true;
    }

    void readWord(const std::string& word) {
        // Reads the old flag and sets the new one in one step. In "a + b 10x20", `a` is a source
        // because the flag starts out true, "+" sets it again, `b` becomes the second source and
        // the size goes to `b`.
        if (std::exchange(wantsSource_, word == "+")) {
            recipe_.layers.push_back({word});
        } else if (word.starts_with('+')) {
            // A bare "+" has done its work in the exchange above.
            if (word != "+") readFlag(split(word, '='));
        } else if (const auto assignment = asAssignment(word)) {
            // There is a layer to take this, since the first word read here always becomes a
            // source.
            recipe_.layers.back().arguments[assignment->first] = assignment->second;
        } else if (const auto size = asSize(word, recipe_.variables)) {
            // A size after a source is short for giving it `w` and `h`.
            recipe_.layers.back().arguments["w"] = formatNumber(size->first);
            recipe_.layers.back().arguments["h"] = formatNumber(size->second);
        } else {
            fail("'{}' is no size, flag or name=value", word);
        }
    }

    void readFlag(const std::vector<std::string>& sides) {
        const std::string& flag = sides[0];
        if (flag == "+cli" || flag == "+gray") {
            // "+cli" gives the suffix "_cli", and "+gray=_off" gives "_off".
            twins_.emplace_back(flag == "+cli" ? State::Pressed : State::Disabled,
                                sides.size() > 1 ? sides[1] : '_' + flag.substr(1));
        } else if (flag == "+trim" || flag == "+whole") {
            // Overrides the default from addRecipes(); the last such flag wins.
            recipe_.trimmed = flag == "+trim";
        } else if (flag == "+en") {
            recipe_.englishTwin = true;
        } else {
            fail("there is no flag '{}'", flag);
        }
    }

    Recipe recipe_;
    std::vector<std::pair<State, std::string>> twins_;
    bool wantsSource_ = true;
};

/// Obeys the lines of one manifest.
class ManifestReader {
public:
    explicit ManifestReader(Manifest& manifest) : manifest_(manifest) {}

    void obey(const Statement& statement) {
        const Words words = statement.words;
        if (words[0] == "files") {
            // Empty stands for files of their own, which differs from nullopt, where no heading
            // has been read yet.
            sheet_ = "";
        } else if (words[0] == "sheet") {
            if (words.size() != 2) fail("expected: sheet NAME");
            sheet_ = substitute(words[1], {statement.variables});
            // A sheet may be named again to add more pictures; emplace() keeps the place where it
            // was first named.
            manifest_.sheets.emplace(*sheet_, statement.place);
        } else if (!sheet_) {
            fail("'sheet NAME' or 'files' must come first");
        } else if (words[0] == "alias") {
            addAliases(statement);
        } else {
            const bool strip = words[0] == "strip" && words.size() > 1;
            // `strip` counts as 1 when true, which drops the keyword so that the name comes first.
            addRecipes(statement, words.subspan(strip), strip);
        }
    }

private:
    void addAliases(const Statement& statement) {
        if (statement.words.size() != 3) fail("expected: alias NAME ORIGINAL");
        for (const NamedFrame& frame : expandName(statement.words[1], statement.variables)) {
            // The original is evaluated for each frame, so a numbered alias can follow a numbered
            // original.
            manifest_.aliases.push_back(
                {{statement.place, frame.name, *sheet_}, substitute(statement.words[2], {frame.variables})});
        }
    }

    void addRecipes(const Statement& statement, Words words, bool strip) {
        for (const NamedFrame& frame : expandName(words[0], statement.variables)) {
            // A new reader for each frame, since size, layers and twins build up inside it.
            // Numbered frames are trimmed unless a flag says otherwise.
            RecipeReader reader({.entry = {statement.place, frame.name, *sheet_},
                                 .variables = frame.variables,
                                 .defaults = statement.defaults,
                                 .numbered = frame.numbered,
                                 .trimmed = frame.numbered});
            std::ranges::move(reader.read(words.subspan(1), strip), std::back_inserter(manifest_.recipes));
        }
    }

    Manifest& manifest_;
    std::optional<std::string> sheet_;
};

}  // namespace

Manifest readManifests(Workshop& shop) {
    Manifest manifest;
    shop.readSources("art", ".pictures", [&](const fs::path& file, const std::string& text) {
        // One reader per file, so a sheet does not carry over into the next manifest.
        ManifestReader reader(manifest);
        runScript(file, text, shop.problems, [&](const Statement& statement) { reader.obey(statement); });
    });
    return manifest;
}

std::string englishName(std::string name) {
    // "start_cn.png" and "start.png" both become "start_en.png": the first has "_cn" replaced, the
    // second has nothing to replace and gets the suffix inserted.
    const std::size_t at = stemLengthBeforeLanguage(name);
    return name.replace(at, stemLength(name) - at, "_en");
}

}  // namespace bake
