#pragma once

#include <string>
#include <vector>

#include "bake/sound/Score.h"

namespace bake::sound {

/// Reads the sounds of one .score file; docs/assets.md describes the language.
/// Every bad line is reported, and then the file gives no sounds.
std::vector<Score> readScores(const std::string& text, const std::string& file, Problems& problems);

}  // namespace bake::sound
