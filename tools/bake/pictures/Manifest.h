#pragma once

#include "bake/core/Text.h"
#include "bake/core/Workshop.h"
#include "bake/script/Expression.h"

namespace bake {

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// One source of a picture, as the manifest gives it: its expressions are not yet evaluated.
struct Layer {
    std::string source;
    Variables arguments;
};

/// What a picture is called and where it goes.
struct Entry {
    Place place;
    std::string name;
    std::string sheet;  ///< Empty for a file of its own.
};

/// Which of a button's pictures this is.
enum class State { Normal, Pressed, Disabled };

/// How to make one picture.
struct Recipe {
    Entry entry;
    std::optional<PixelSize> size;  ///< Of the picture, or of a strip's cell. None takes the first source's.
    std::vector<Layer> layers;
    std::vector<std::string> cells;  ///< The characters of a strip; empty for any other picture.
    Variables variables;
    Variables defaults;
    State state = State::Normal;
    bool numbered = false;  ///< A frame of a sequence.
    bool trimmed = false;
    bool englishTwin = false;  ///< Asked for outright; lettering in two languages implies it.
};

/// A second name for the picture `original`.
struct Alias {
    Entry entry;
    std::string original;
};

/// All that the manifests declare.
struct Manifest {
    std::map<std::string, Place> sheets;
    std::vector<Recipe> recipes;
    std::vector<Alias> aliases;
};

/// Reads every art/**/*.pictures.
Manifest readManifests(Workshop& shop);

/// The name under which the game looks for a picture in English.
std::string englishName(std::string name);

}  // namespace bake
