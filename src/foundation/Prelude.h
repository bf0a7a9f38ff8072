#pragma once

#include "engine/Engine.h"

// The game is written in the engine's vocabulary.
namespace lagoon {
using namespace engine;
}
