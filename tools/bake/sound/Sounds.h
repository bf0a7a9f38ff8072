#pragma once

#include "bake/core/Workshop.h"

namespace bake {

/// Each sound of sound/*.score becomes a file in "audio".
void bakeSounds(Workshop& shop);

}  // namespace bake
