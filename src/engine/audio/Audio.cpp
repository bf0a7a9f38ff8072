/*
 * Plays one music track and up to 32 overlapping effects through SDL_mixer, with all state in one
 * shared Mixer. A file name is resolved, opened as a stream and decoded; effects are then cached
 * by name, while music is decoded anew at each start. With no device open nothing is decoded, yet
 * the music's name, the volumes and the effect numbers are still kept, so queries answer the same.
 * openDevice applies the stored volumes, and closeDevice frees the decoded sounds before it shuts
 * the mixer down.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <array>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"
#include "engine/core/NameMap.h"
#include "engine/core/Ref.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 32;
constexpr int kAllChannels = -1;

using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
using Music = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

struct Mixer {
    bool open = false;
    float musicVolume = 1;
    float effectsVolume = 1;
    std::string musicFile;
    Music music;
    NameMap<Chunk> effects;  // none where there is no device, or no such sound
    // Indexed by mixer channel. Effect numbers start at 1, so 0 marks a channel not used yet; an
    // entry outlasts its effect until another one takes the channel.
    std::array<int, kEffectChannels> effectOnChannel{};
    int lastEffect = 0;
};

Mixer& mixer() {
    static Immortal<Mixer> instance;
    return *instance;
}

int mixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// A stream, because given a file's name the mixer would go by its extension. None when nothing can be heard.
SDL_RWops* openSound(std::string_view file) {
    const std::optional<std::string> path = Files::resolve(file);
    // Comes before the device is considered, so a missing file is reported on a silent machine
    // too.
    if (!path) reportMissing("sound", file);
    return path && mixer().open ? SDL_RWFromFile(path->c_str(), "rb") : nullptr;
}

template <class Sound>
Sound decode(std::string_view file, auto decoder) {
    SDL_RWops* stream = openSound(file);
    if (!stream) return nullptr;
    // SDL_TRUE hands the stream over: the decoder closes it, even when it fails, so it must not be
    // closed here.
    Sound sound(decoder(stream, SDL_TRUE));
    check(sound != nullptr, formatText("cannot decode the sound %s: %s", file, Mix_GetError()));
    return sound;
}

Mix_Chunk* effectNamed(std::string_view file) {
    auto found = mixer().effects.find(file);
    // An empty result is cached as well, so a missing or broken sound is looked up and reported
    // once, not at each play.
    if (found == mixer().effects.end())
        found = mixer().effects.emplace(file, decode<Chunk>(file, Mix_LoadWAV_RW)).first;
    return found->second.get();
}

}  // namespace

void Audio::playMusic(std::string_view file, bool loop) {
    mixer().musicFile = file;
    mixer().music = decode<Music>(file, Mix_LoadMUS_RW);
    // The two play calls count differently: here 1 means once, while in playEffect 0 means no
    // repeats. In both, -1 loops without end.
    if (mixer().music) Mix_PlayMusic(mixer().music.get(), loop ? -1 : 1);
}

void Audio::stopMusic() {
    // Freeing the track also halts it, so no separate stop call is needed.
    mixer().music = nullptr;
    mixer().musicFile.clear();
}

void Audio::pauseMusic() {
    if (mixer().open) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (mixer().open) Mix_ResumeMusic();
}

bool Audio::isMusicPlaying() { return !mixer().musicFile.empty(); }

std::string_view Audio::currentMusic() { return mixer().musicFile; }

int Audio::playEffect(std::string_view file, bool loop) {
    const int effect = ++mixer().lastEffect;
    if (Mix_Chunk* chunk = effectNamed(file)) {
        const int channel = Mix_PlayChannel(kAllChannels, chunk, loop ? -1 : 0);
        // The channel is negative when all 32 are busy; the effect is then dropped, though its
        // number is still answered.
        if (channel >= 0) mixer().effectOnChannel[static_cast<std::size_t>(channel)] = effect;
    }
    return effect;
}

void Audio::preloadEffect(std::string_view file) { effectNamed(file); }

void Audio::stopEffect(int effect) {
    const auto& playing = mixer().effectOnChannel;
    // If effect 7 played on channel 2 and effect 9 has since taken that channel, 7 is no longer
    // found and 9 plays on.
    const auto found = std::ranges::find(playing, effect);
    if (mixer().open && found != playing.end()) Mix_HaltChannel(static_cast<int>(found - playing.begin()));
}

void Audio::stopAllEffects() {
    if (mixer().open) Mix_HaltChannel(kAllChannels);
}

void Audio::pauseAllEffects() {
    if (mixer().open) Mix_Pause(kAllChannels);
}

void Audio::resumeAllEffects() {
    if (mixer().open) Mix_Resume(kAllChannels);
}

float Audio::musicVolume() { return mixer().musicVolume; }

void Audio::setMusicVolume(float volume) {
    mixer().musicVolume = std::clamp(volume, 0.0f, 1.0f);
    // The mixer gets a rounded step, the field keeps the exact value: 0.3 plays at 38 of 128 but
    // reads back as 0.3.
    if (mixer().open) Mix_VolumeMusic(mixerVolume(mixer().musicVolume));
}

float Audio::effectsVolume() { return mixer().effectsVolume; }

void Audio::setEffectsVolume(float volume) {
    mixer().effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (mixer().open) Mix_Volume(kAllChannels, mixerVolume(mixer().effectsVolume));
}

bool Audio::openDevice() {
    if (mixer().open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
        logWarning("No sound: %s", SDL_GetError());
        return false;
    }
    mixer().open = true;
    // Forgets the empty entries cached while there was no device, so those effects are decoded at
    // their next use.
    mixer().effects.clear();
    Mix_AllocateChannels(kEffectChannels);
    // The setters reach the mixer only once open is true, and the effects volume applies to
    // channels that exist, so both calls come after those steps.
    setMusicVolume(musicVolume());
    setEffectsVolume(effectsVolume());
    return true;
}

void Audio::closeDevice() {
    // Music and effects must be freed while the mixer is still open. This part runs without a
    // device too, so that the music's name is forgotten.
    stopMusic();
    mixer().effects.clear();
    if (!std::exchange(mixer().open, false)) return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
