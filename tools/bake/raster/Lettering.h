#pragma once

#include <pugixml.hpp>

namespace bake {

/// Turns a <lettering> element into a group of outlined paths that fits its box.
void setLettering(pugi::xml_node element);

}  // namespace bake
