#pragma once

#include <string>

#include "engine/core/Image.h"

namespace bake {

/// The pixels of a composed picture: plain SVG, but for <lettering> anywhere and a <bend> below the root.
/// Throws when it cannot be drawn.
engine::Image render(const std::string& svg);

}  // namespace bake
