#pragma once

#include <vector>

#include <pugixml.hpp>

#include "bake/script/Expression.h"

namespace bake {

/// A rectangle in the coordinates of some drawing.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// The size that a drawing has when nobody asks for another. Throws when it states none.
Box naturalBox(pugi::xml_node drawing);

/// Where and how one drawing is put into another: its size, position, turn, filters and visible parts.
class Placement {
public:
    /// `surroundings` is the box of whatever it is put into.
    Placement(pugi::xml_node drawing, const Variables& arguments, const Box& surroundings);

    /// Whether this argument is about placing, and so is understood by every drawing.
    static bool takes(std::string_view argument);

    /// The drawing's own coordinates: its view box, or for a template the size asked for.
    const Box& inside() const { return inside_; }

    /// Adds the groups that place the drawing to `parent`, and returns the one that takes its elements.
    /// `uniqueName` may be used for an id.
    pugi::xml_node open(pugi::xml_node parent, const std::string& uniqueName) const;

    /// Hides the parts that are not wanted, once `content` is filled.
    void selectParts(pugi::xml_node content) const;

private:
    double number(const char* name, double otherwise) const;
    std::vector<std::string> list(const char* name) const;
    std::string transform() const;

    const Variables& arguments_;
    Box surroundings_;
    Box inside_;
    double fitX_ = 1;
    double fitY_ = 1;
};

}  // namespace bake
