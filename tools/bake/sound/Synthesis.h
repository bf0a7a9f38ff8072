#pragma once

#include <filesystem>

#include "bake/sound/Score.h"
#include "bake/sound/Signal.h"

namespace bake::sound {

/// Performs a score: voices through FluidSynth, sweeps by oscillator. Every layer is measured and set to the
/// level that the score gives it, so the mix does not depend on how loud the sound font's samples are.
/// The same score always gives the same samples. Throws when a layer is silent.
Signal perform(const Score& score, const std::filesystem::path& soundFont);

}  // namespace bake::sound
