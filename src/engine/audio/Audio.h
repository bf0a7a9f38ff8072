#pragma once

#include <string_view>

namespace engine {

/// One channel of music and any number of effects. Files are resources, decoded by their content whatever
/// their extension; a missing one is reported. Until the host opens a device, or if there is none, the game
/// runs silent and everything here answers as if it were heard.
struct Audio {
    static void playMusic(std::string_view file, bool loop = true);
    static void stopMusic();
    static void pauseMusic();
    static void resumeMusic();
    /// Started and not stopped; a pause does not count.
    static bool isMusicPlaying();
    /// The file last started, or the empty text once it is stopped.
    static std::string_view currentMusic();

    /// Answers a number by which the effect can be stopped.
    static int playEffect(std::string_view file, bool loop = false);
    static void preloadEffect(std::string_view file);
    static void stopEffect(int effect);
    static void stopAllEffects();
    static void pauseAllEffects();
    static void resumeAllEffects();

    /// 0 to 1, clamped; within that, each reads back exactly as it was set.
    static float musicVolume();
    static void setMusicVolume(float volume);
    static float effectsVolume();
    static void setEffectsVolume(float volume);

    /// The host's side.
    static bool openDevice();
    static void closeDevice();
};

}  // namespace engine
