/*
 * Plays one background track at a time and moves the music volume in small steps on two timers. A
 * change lowers the old track to silence, then start() switches the file and raises the new one.
 * Audio holds the volume of the moment, while volume_ holds the level at which a fade in ends.
 * play() stops both timers before anything else, so a new request replaces a fade under way.
 */
#include "foundation/helper/MusicPlayer.h"

#include "engine/audio/Audio.h"

namespace lagoon {
namespace {

constexpr float kDefaultVolume = 0.5f;
constexpr float kFadeOutStep = 0.05f;
// A fade in takes 20 steps: about 2 seconds at the opening pace and 0.2 at the pace of a change.
constexpr int kFadeInSteps = 20;
constexpr float kOpeningStepSeconds = 0.1f;
constexpr float kChangeStepSeconds = 0.01f;

constexpr std::string_view kFadeOutTimer = "fadeOutMusic";
constexpr std::string_view kFadeInTimer = "fadeInMusic";

}  // namespace

MusicPlayer::MusicPlayer() {
    setVolume(kDefaultVolume);
    Audio::setEffectsVolume(kDefaultVolume);
}

MusicPlayer& MusicPlayer::shared() {
    static Immortal<MusicPlayer> player;
    return *player;
}

std::string_view MusicPlayer::fileOf(BackgroundMusicType track) {
    switch (track) {
        case BackgroundMusicType::Menu: return "start_and_sub_ui.mp3";
        case BackgroundMusicType::Challenge: return "challenge_music.mp3";
        default: return "main_music.mp3";
    }
}

void MusicPlayer::setVolume(float volume) {
    Audio::setMusicVolume(volume);
    // Read back, so that the fades aim at the value Audio holds, even if it differs from the one
    // asked for.
    volume_ = Audio::musicVolume();
}

void MusicPlayer::play(BackgroundMusicType track) {
    check(track >= BackgroundMusicType::Menu && track <= BackgroundMusicType::Challenge, "检查音乐类型");
    if (track == current_) return;

    unscheduleAll();
    if (!Audio::isMusicPlaying()) return start(track, kOpeningStepSeconds);
    // Music already at zero needs no fade out.
    if (Audio::musicVolume() <= 0) return start(track, kChangeStepSeconds);
    // current_ keeps the old track until start() runs, so another request during the fade out can
    // still replace this one.
    pending_ = track;
    schedule(kFadeOutTimer, kChangeStepSeconds, [this] { fadeOutMusic(); });
}

void MusicPlayer::start(BackgroundMusicType track, float fadeStepSeconds) {
    current_ = track;
    Audio::setMusicVolume(0);
    Audio::playMusic(fileOf(track));
    schedule(kFadeInTimer, fadeStepSeconds, [this] { fadeInMusic(); });
}

void MusicPlayer::fadeOutMusic() {
    // Music that ends by itself during the fade also lets the next track start.
    if (Audio::isMusicPlaying() && Audio::musicVolume() > 0) {
        return Audio::setMusicVolume(Audio::musicVolume() - kFadeOutStep);
    }
    unschedule(kFadeOutTimer);
    start(pending_, kChangeStepSeconds);
}

void MusicPlayer::fadeInMusic() {
    // With volume_ at 0.5 each step adds 0.025. If nothing is playing, the volume jumps to its
    // target and the timer ends.
    const float raised = Audio::isMusicPlaying() ? Audio::musicVolume() + volume_ / kFadeInSteps : volume_;
    Audio::setMusicVolume(std::min(raised, volume_));
    if (raised >= volume_) unschedule(kFadeInTimer);
}

}  // namespace lagoon
