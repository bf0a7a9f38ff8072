#pragma once

#include "engine/scene/ParticleSystem.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// The effect of a particle file, which removes itself when it has finished.
Ref<ParticleSystem> createBurst(std::string_view file, float scale = 1);

/// The same, with its particles living just long enough to reach the rim of a round picture.
Ref<ParticleSystem> createBurstAcross(const Node& picture, std::string_view file, float scale);

}  // namespace lagoon
