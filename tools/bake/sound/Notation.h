#pragma once

#include <span>
#include <string>

#include "bake/sound/Score.h"

namespace bake::sound {

/// Reads bars such as `| c5 - e5+g5 . | >kick ~snare |`. A bar is shared evenly among its steps; "-" holds
/// the step before, "." rests, "+" stacks a chord, ">" accents and "~" softens. Throws on a bad step.
Phrase parseBars(std::span<const std::string> words);

/// Plays `next`, moved by some semitones, after the end of `phrase`.
void append(Phrase& phrase, const Phrase& next, int semitones = 0);

}  // namespace bake::sound
