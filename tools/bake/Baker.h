#pragma once

#include "bake/core/Workshop.h"

namespace bake {

/// Turns all the assets into the resource folder. What is sound is written, whatever else is in
/// `shop.problems`.
void bakeEverything(Workshop& shop);

}  // namespace bake
