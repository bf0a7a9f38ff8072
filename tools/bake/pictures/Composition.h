#pragma once

#include "bake/pictures/Expander.h"
#include "bake/pictures/Manifest.h"

namespace bake {

/// A recipe's layers put together as one SVG document, in one language. Throws when the recipe is faulty.
class Composition {
public:
    Composition(const Library& library, const Recipe& recipe, Language language);

    PixelSize size() const { return size_; }
    std::string svg() const;
    bool bilingual() const { return expander_.bilingual(); }

private:
    const Source& sourceOf(const Layer& layer) const;
    PixelSize cellSize() const;
    Variables inherited() const;
    pugi::xml_node addStateFilter();
    void drawCells(pugi::xml_node parent, PixelSize cell);
    void drawLayers(pugi::xml_node parent, PixelSize cell);

    const Library& library_;
    const Recipe& recipe_;
    pugi::xml_document document_;
    pugi::xml_node root_;
    Expander expander_;
    Scope scope_;
    PixelSize size_;
};

}  // namespace bake
