/*
 * Runs the baking steps in order, each in its own attempt, so that a step which throws is reported
 * and the later ones still run.
 */
#include "bake/Baker.h"

#include <array>

#include "bake/pictures/Pictures.h"
#include "bake/sound/Sounds.h"
#include "bake/tables/Tables.h"

namespace bake {
namespace {

constexpr std::array kSteps{bakeStrings, bakeCatalogues, bakeModels, bakeParticles, bakeSounds, bakePictures};

}  // namespace

void bakeEverything(Workshop& shop) {
    for (const auto step : kSteps) shop.problems.attempt({shop.settings.assets}, [&] { step(shop); });
    // Has to follow the steps, because it deletes earlier output that they did not write this
    // time.
    shop.problems.attempt({shop.settings.output}, [&] { shop.removeLeftovers(); });
    shop.cache.forgetUnused();
}

}  // namespace bake
