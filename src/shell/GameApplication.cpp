/*
 * Prepares the engine and starts the first scene at launch, then pauses and resumes the game as it
 * leaves the screen and returns. The screen and the resources come before the scene, whose
 * constructor already loads sheets and measures the visible area. The two later handlers mirror
 * each other in online time, animation, sound and analytics.
 */
#include "shell/GameApplication.h"

#include "data/DataManager.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/io/TextureArchive.h"
#include "foundation/Constants.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "platform/Analytics.h"
#include "platform/Settings.h"
#include "shell/LaunchScene.h"

namespace lagoon {
namespace {

void setUpScreen() {
    Director& director = Director::shared();
    director.setDesignResolution(DesignResolutionSize);
    // The smaller ratio wins. Pictures of 2048 by 1536 for a design of 1024 by 640, say, give
    // min(2.4, 2) = 2.
    director.setContentScale(std::min(MediumResource.size.height / DesignResolutionSize.height,
                                      MediumResource.size.width / DesignResolutionSize.width));

    // A small screen is taken for a slow device.
    const Size frame = director.frameSize();
    // Both sides must be small: 960 by 640 runs at 30 frames a second, but 1136 by 640 at 60.
    const bool isSmall = frame.height < 700 && frame.width < 1024;
    director.setFrameInterval(isSmall ? 1.0f / 30 : 1.0f / 60);
}

void setUpResources() {
    const ArchiveKey key =
        TextureArchive::parseKey(platform::Settings::current().archiveKey).value_or(ArchiveKey{});
    // The key parts and the search paths are set before the sheet below is loaded, since it is
    // asked for by its bare name.
    for (int part = 0; part < std::ssize(key); ++part) Textures::setArchiveKeyPart(part, key[part]);

    const std::string textures(MediumResource.directory);
    Files::setSearchPaths({textures, textures + "/raw", "audio", "particles"});
    SpriteFrames::loadSheet("raw.plist");
}

/// This also saves. While the logo shows there is no player yet.
void restartOnlineTime() {
    if (DataManager& data = DataManager::sharedManager(); data.isLoaded()) data.refOnlineTime();
}

}  // namespace

bool GameApplication::didFinishLaunching() {
    setUpScreen();
    setUpResources();
    Director::shared().runScene(LaunchScene::scene());

    platform::Analytics::start(platform::Settings::current().analyticsKey, GameHelper::AppChannelID.name);
    platform::Analytics::updateOnlineConfig();
    GameHelper::sharedHelper().resetLoginHash();
    return true;
}

void GameApplication::didEnterBackground() {
    restartOnlineTime();
    Director::shared().stopAnimation();
    Audio::pauseMusic();
    Audio::pauseAllEffects();
    platform::Analytics::didEnterBackground();
    GameHelper::willGiveCoins();
}

void GameApplication::willEnterForeground() {
    restartOnlineTime();
    Director::shared().startAnimation();
    Audio::resumeMusic();
    Audio::resumeAllEffects();
    platform::Analytics::willEnterForeground();
    // Comes last, so that observers find animation and music already resumed.
    postNotification(notice::kDidEnterForeground);
}

}  // namespace lagoon
