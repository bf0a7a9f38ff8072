/*
 * Turns a recipe into an SVG document, entirely within the constructor. It settles the variables
 * first, then the size, then draws the layers, once or once per cell, and lets the expander finish
 * the document. The layers' sources and arguments are filled in from scope_, which drawCells
 * changes from cell to cell. The library and the recipe are held by reference and must outlive the
 * object.
 */
#include "bake/pictures/Composition.h"

#include <cmath>
#include <sstream>

#include "bake/pictures/Svg.h"

namespace bake {
namespace {

// Lettering without a size of its own takes the whole picture, on whichever layer it lies.
bool fillsPicture(const Source& source) { return source.root().attribute("fills-picture").as_bool(); }

std::string flag(bool truth) { return truth ? "1" : "0"; }

}  // namespace

Composition::Composition(const Library& library, const Recipe& recipe, Language language)
    : library_(library),
      recipe_(recipe),
      root_(document_.append_child("svg")),
      expander_(library, language, root_),
      scope_(expander_.scopeOf(recipe.variables)) {
    // Merging keeps entries that exist already, so a recipe's own variable of the same name wins
    // over these.
    scope_.variables.merge(Variables{{"lang", language == Language::Chinese ? "cn" : "en"},
                                     {"pressed", flag(recipe.state == State::Pressed)},
                                     {"disabled", flag(recipe.state == State::Disabled)},
                                     {"effort", flag(recipe.numbered)},
                                     {"bend", "1"}});
    const PixelSize cell = cellSize();
    // Cells stand side by side: three of 20 by 30 make a picture of 60 by 30. Without cells the
    // picture is one cell wide.
    size_ = {cell.width * std::max(1, static_cast<int>(recipe.cells.size())), cell.height};
    svg::set(root_, "xmlns", "http://www.w3.org/2000/svg");
    svg::set(root_, "width", std::to_string(size_.width));
    svg::set(root_, "height", std::to_string(size_.height));
    svg::set(root_, "color-interpolation-filters", "sRGB");

    const pugi::xml_node content = addStateFilter();
    recipe.cells.empty() ? drawLayers(content, cell) : drawCells(content, cell);
    expander_.finish(inherited());
}

std::string Composition::svg() const {
    std::ostringstream stream;
    // Raw format adds no indentation or line breaks between the elements.
    document_.save(stream, "", pugi::format_raw);
    return stream.str();
}

const Source& Composition::sourceOf(const Layer& layer) const {
    return library_.find(substitute(layer.source, scope_), recipe_.entry.place.file);
}

// The recipe's own size wins. Otherwise the first layer decides, each side coming from its "w" or
// "h" argument or else from the source's natural box, so such a recipe needs at least one layer.
// Fractions round up: 20.2 becomes 21, which leaves room for the last part of a pixel.
PixelSize Composition::cellSize() const {
    if (recipe_.size) return *recipe_.size;
    const Layer& first = recipe_.layers.front();
    const Box natural = naturalBox(sourceOf(first).root());
    const auto side = [&](const char* name, double otherwise) {
        const auto given = first.arguments.find(name);
        if (given != first.arguments.end())
            otherwise = parseNumber(substitute(given->second, scope_)).value_or(0);
        return static_cast<int>(std::ceil(otherwise));
    };
    return {side("w", natural.width), side("h", natural.height)};
}

Variables Composition::inherited() const {
    Variables variables = scope_.variables;
    std::erase_if(variables, [](const auto& variable) { return !Expander::isInherited(variable.first); });
    return variables;
}

// Returns the node to draw into: the root itself in the normal state, otherwise a group whose
// filter affects the layers together.
pugi::xml_node Composition::addStateFilter() {
    if (recipe_.state == State::Normal) return root_;
    pugi::xml_node group = root_.append_child("g");
    svg::set(group, "filter", recipe_.state == State::Pressed ? "url(#pressed)" : "url(#gray)");
    return group;
}

void Composition::drawCells(pugi::xml_node parent, PixelSize cell) {
    for (int index = 0; const std::string& character : recipe_.cells) {
        // A nested <svg> clips, so no glyph bleeds into its neighbour's cell.
        pugi::xml_node viewport = parent.append_child("svg");
        // The index counts from 0 and moves on only after "i" is set: with cells 20 wide, the
        // third lies at x = 40 and has "i" = 2.
        viewport.append_attribute("x") = index * cell.width;
        viewport.append_attribute("width") = cell.width;
        viewport.append_attribute("height") = cell.height;
        scope_.variables["char"] = character;
        scope_.variables["i"] = std::to_string(index++);
        drawLayers(viewport, cell);
    }
}

void Composition::drawLayers(pugi::xml_node parent, PixelSize cell) {
    for (const Layer& layer : recipe_.layers) {
        // Compares addresses, which works because the loop refers to the recipe's own elements.
        const bool first = &layer == &recipe_.layers.front();
        const Source& source = sourceOf(layer);
        // The surroundings are one cell, not the whole picture. The inherited variables are
        // gathered anew for each layer, so they follow the cell being drawn.
        Call call{.defaults = recipe_.defaults,
                  .inherited = inherited(),
                  .surroundings = {0, 0, 1.0 * cell.width, 1.0 * cell.height},
                  .mayBend = first};
        for (const auto& [name, value] : layer.arguments) call.arguments[name] = substitute(value, scope_);
        // These layers get the cell's size as a default; a "w" or "h" among the recipe's defaults
        // stays, since merging does not overwrite.
        if (first || fillsPicture(source)) {
            call.defaults.merge(
                Variables{{"w", std::to_string(cell.width)}, {"h", std::to_string(cell.height)}});
        }
        expander_.draw(parent, source, call);
    }
}

}  // namespace bake
