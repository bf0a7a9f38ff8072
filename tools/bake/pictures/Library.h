#pragma once

#include <map>

#include <pugixml.hpp>

#include "bake/core/Workshop.h"

namespace bake {

/// An SVG file of the assets, parsed.
struct Source {
    fs::path file;
    std::string text;
    pugi::xml_document document;
    bool sound = false;

    pugi::xml_node root() const { return document.document_element(); }
    Place placeOf(pugi::xml_node node) const;
};

/// Every drawing in art/, and the definitions in art/defs that all of them share. Read-only once it is built.
class Library {
public:
    /// An element with an id in art/defs.
    struct Definition {
        const Source* source;
        pugi::xml_node node;
    };

    explicit Library(Workshop& shop);

    /// The drawing `name` (without ".svg") beside the file `neighbour`, or else from the top of art/.
    /// Throws when there is none, or it is damaged.
    const Source& find(const std::string& name, const fs::path& neighbour) const;

    /// Null when nothing shared has this id.
    const Definition* definition(const std::string& id) const;

    /// The first and the last colour of a shared gradient.
    std::pair<std::string, std::string> toneColors(const std::string& tone) const;

private:
    void addDefinitions(const Source& source, Problems& problems);

    fs::path folder_;
    std::map<fs::path, Source> sources_;
    std::map<std::string, Definition> definitions_;
};

}  // namespace bake
