#pragma once

#include <string_view>

#include "foundation/Prelude.h"
#include "foundation/codes/SoundTypes.h"

namespace lagoon {

/// Changes between the background tracks: the old one fades out, then the new one fades in to the player's
/// volume. Screens reach it through GameHelper.
class MusicPlayer : private Owner {
public:
    /// Making it sets the music and the effects to their default volume.
    static MusicPlayer& shared();

    static std::string_view fileOf(BackgroundMusicType track);

    void setVolume(float volume);
    /// Asking for the current track does nothing, even while it is fading out for another.
    void play(BackgroundMusicType track);

private:
    friend class Immortal<MusicPlayer>;
    MusicPlayer();

    void start(BackgroundMusicType track, float fadeStepSeconds);
    void fadeOutMusic();
    void fadeInMusic();

    float volume_ = 0;
    BackgroundMusicType current_ = BackgroundMusicType::None;
    BackgroundMusicType pending_ = BackgroundMusicType::None;
};

}  // namespace lagoon
