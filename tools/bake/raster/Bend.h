#pragma once

#include <pugixml.hpp>

#include "engine/core/Image.h"

namespace bake {

/// A picture is drawn this many times too large before it is bent, so that it stays sharp.
constexpr int kBendMagnification = 2;

/// The magnified image at its true size, with the wave that a <bend> element describes running down it.
engine::Image bent(const engine::Image& magnified, pugi::xml_node bend);

}  // namespace bake
