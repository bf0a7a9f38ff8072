#pragma once

#include "bake/pictures/Library.h"
#include "bake/pictures/Manifest.h"
#include "engine/core/Image.h"

namespace bake {

/// A named picture that is ready to be rendered.
struct Picture {
    Entry entry;
    PixelSize size;
    std::string svg;  ///< Stands alone: it refers to no other file.
    std::string key;  ///< The same for pictures that have the same pixels to come.
    bool trimmed = false;
};

/// Makes pictures of recipes, and pixels of pictures.
class Studio {
public:
    explicit Studio(Workshop& shop) : shop_(shop), library_(shop) {}

    /// The pictures of the manifest with their English twins and aliases, in its order. Those that cannot be
    /// made, or whose name is taken, are reported and left out.
    std::vector<Picture> compose(const Manifest& manifest) const;

    /// Renders into the cache, on all cores, whichever of these it lacks.
    void prepare(std::vector<const Picture*> pictures) const;

    /// The pixels, from the cache if it has them. Throws when the picture cannot be rendered.
    engine::Image imageOf(const Picture& picture) const;

    /// Changes whenever the code that makes pixels and sheets does; belongs in the key of all that is cached.
    static std::string_view version();

private:
    std::vector<Picture> composeLanguages(const Recipe& recipe) const;

    Workshop& shop_;
    Library library_;
};

}  // namespace bake
