#pragma once

#include <string_view>

#include "engine/scene/ParticleSystem.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// Adds a picture at a point of the canvas (see GameHelper::myPos). Opacity runs from 0 to 1.
Ref<Sprite> addSprite(std::string_view picture, float x, float y, float scale, float rotation, Node& parent,
                      float opacity = 1);

/// Adds a label at a point of the canvas.
Ref<Label> addLabelTTF(std::string_view text, float x, float y, std::string_view fontName, float fontSize,
                       Color color, Node& parent, TextAlignment alignment = TextAlignment::Center);

/// The effect of a file in "particles/".
Ref<ParticleSystem> ParticleSystemWithFile(std::string_view name);

}  // namespace lagoon
