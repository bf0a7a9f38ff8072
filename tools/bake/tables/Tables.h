#pragma once

#include "bake/core/Workshop.h"

/// The steps of a bake that turn text into text. docs/assets.md describes their sources.
namespace bake {

/// strings/*.strings become "cn.plist" and "en.plist".
void bakeStrings(Workshop& shop);

/// catalogues/X.json becomes "X.plist" and "X_en.plist".
void bakeCatalogues(Workshop& shop);

/// models/X.json becomes "data/encrypted_X".
void bakeModels(Workshop& shop);

/// Each line of particles/*.particles becomes a property list in "particles".
void bakeParticles(Workshop& shop);

}  // namespace bake
