#pragma once

#include <string>
#include <string_view>

#include "bake/sound/Signal.h"

namespace bake::sound {

/// The bytes of a sound file: 16-bit WAV for a ".wav" name and Ogg Vorbis for any other. The game decodes by
/// content, and Vorbis, unlike MP3, keeps the exact length that a loop needs. The same signal always gives
/// the same bytes.
std::string encodeSound(const Signal& signal, std::string_view fileName);

}  // namespace bake::sound
