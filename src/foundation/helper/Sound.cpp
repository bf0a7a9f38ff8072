// GameHelper: music and effects.

#include "engine/audio/Audio.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/helper/MusicPlayer.h"

namespace lagoon {
namespace {

// The limit itself still counts as normal: 15 coins play the normal sound, 16 the large one.
constexpr int kLargestNormalCatch = 15;  // coins
constexpr int kLargestHandful = 39;      // coins

// Two blasts share one file. A value without a case falls out of the switch and gives an empty
// name, which playCannonSound takes as a failed check and plays nothing.
std::string_view fileOf(CannonSoundType type) {
    using enum CannonSoundType;
    switch (type) {
        case Fire: return "cannon_fire.mp3";
        case FireLaser: return "cannon_fire_laser.m4a";
        case Up: return "cannon_up.mp3";
        case Down: return "cannon_down.mp3";
        case TorpedoBlast:
        case BigNetBlast: return "05fire.mp3";
        case Tide: return "15-4tide.mp3";
        case Shark: return "15-3shark.mp3";
        case TorpedoArmed: return "15-1-1torpedo.mp3";
        case BigNetArmed: return "15-2bignet.mp3";
        case SuperWeaponReady: return "super_weapon_flare_sound.m4a";
    }
    return {};
}

}  // namespace

// Goes through the player and not straight to Audio, so that the level its fades aim at changes
// too.
void GameHelper::setMusicVolume(float volume) { MusicPlayer::shared().setVolume(volume); }

void GameHelper::setEffectVolume(float volume) {
    // The defaults must be in place first, or they would replace this volume when they come.
    MusicPlayer::shared();
    Audio::setEffectsVolume(volume);
}

// This is the volume of the moment: during a fade it lies below the level that was set.
float GameHelper::getMusicVolume() { return Audio::musicVolume(); }

float GameHelper::getEffectVolume() { return Audio::effectsVolume(); }

// The track may start later than this call, since one that is playing is faded out first.
void GameHelper::playBackgroudMusic(BackgroundMusicType type) { MusicPlayer::shared().play(type); }

std::string_view GameHelper::backgroundMusicName(BackgroundMusicType type) {
    return MusicPlayer::fileOf(type);
}

void GameHelper::playSoundWithStr(std::string_view file) { Audio::playEffect(file); }

void GameHelper::playButtonSound() { playSoundWithStr("button_normal.wav"); }

void GameHelper::playCannonSound(CannonSoundType type) {
    if (const std::string_view file = fileOf(type); check(!file.empty(), "检查声音类型"))
        playSoundWithStr(file);
}

void GameHelper::playCaptureSound(int coinValue) {
    playSoundWithStr(coinValue > kLargestNormalCatch ? "capture_large.mp3" : "capture_normal.mp3");
}

void GameHelper::playCoinsSound(int count) {
    // 39 coins still play the smaller sound; 40 play the larger.
    playSoundWithStr(count > kLargestHandful ? "coins_4.mp3" : "coins_3.mp3");
}

void GameHelper::playLevelUp() { playSoundWithStr("level-up.mp3"); }

void GameHelper::playLowCoinSound() { playSoundWithStr("low_coin.m4a"); }

}  // namespace lagoon
