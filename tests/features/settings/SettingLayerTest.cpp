/*
 * Checks that the settings board applies a change at once, stores it at the right moment and keeps
 * it over a restart, and that the board pauses a battle while it is up. Each test reads the live
 * value, from GameHelper or a notification, apart from the stored one in data.config. The last
 * test covers the about page, whose text comes from an online parameter.
 */
#include "features/settings/GameAboutLayer.h"
#include "features/settings/SettingLayer.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/widgets/KvSlider.h"
#include "platform/Analytics.h"
#include "support/PlayerTest.h"

namespace lagoon {
namespace {

class Settings : public PlayerTest {
protected:
    // The scene owns the board, so the reference holds only while the board stays in it.
    SettingLayer& open() {
        const auto panel =
            Director::shared().runningScene()->addChild(SettingLayer::create(), GameHelper::visibleOrigin());
        driver().wait(0.5f);
        return *panel;
    }
};

TEST_F(Settings, AVolumeIsHeardWhileDraggedAndStoredWhenLetGo) {
    open();
    // Index 1 is the music slider and index 0 the effects slider.
    const Vec2 music = driver().all<KvSlider>().at(1)->worldPosition();
    driver().touchDown(music);
    driver().touchMove(music + Vec2{30, 0});
    const float heard = GameHelper::getMusicVolume();
    EXPECT_GT(heard, 0.7f);
    // The finger is still down: the new volume can be heard, but the stored one is the old 0.5
    // until touchUp.
    EXPECT_EQ(data.config.getMusicVolume(), 0.5f);
    driver().touchUp(music + Vec2{30, 0});

    const Vec2 effects = driver().all<KvSlider>().at(0)->worldPosition();
    driver().drag(effects, effects - Vec2{30, 0});
    EXPECT_LT(GameHelper::getEffectVolume(), 0.3f);

    restart();
    EXPECT_NEAR(data.config.getMusicVolume(), heard, 0.001f);
    EXPECT_NEAR(data.config.getEffectVolume(), GameHelper::getEffectVolume(), 0.001f);
    open();
    // Here first() yields the music slider, the one at index 1 of all().
    EXPECT_NEAR(driver().first<KvSlider>()->getValue(), heard, 0.001f);
}

TEST_F(Settings, SwitchesActAtOnceAndSurviveARestart) {
    const auto& titleChanges = watch(notice::kHomeSettingMenuTitle);
    open();
    const auto marks = driver().all<SettingCheckMark>();
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_TRUE(marks[0]->isTrue());
    EXPECT_FALSE(marks[1]->isTrue());

    for (const auto& mark : marks) driver().tap(mark->worldPosition());
    // Two switches were tapped, but only one of them announces itself.
    ASSERT_EQ(titleChanges.size(), 1u);
    EXPECT_EQ(titleChanges[0]["hidden"].text(), "1");
    restart();
    EXPECT_FALSE(data.config.getBoolForType(ConfigBoolType::InterfaceDes));
    EXPECT_TRUE(data.config.getBoolForType(ConfigBoolType::IconTitle));
}

TEST_F(Settings, TheBoardMakesWayForTheNicknameDialogAndComesBack) {
    open().nameButtonClicked();
    driver().wait(0.5f);
    EXPECT_FALSE(driver().sees("pause_bg"));
    driver().tap("achievement_close");
    driver().wait(0.5f);
    EXPECT_TRUE(driver().sees("pause_bg"));
    EXPECT_FALSE(driver().sees("editBox"));
}

using SettingsInBattle = GameTest;

TEST_F(SettingsInBattle, TheBattleIsPausedUntilTheShadeHasFaded) {
    driver().showScreen("settings");
    EXPECT_EQ(driver().probe("paused"), 1);
    driver().tap("close");
    // The board is closing at 0.45 seconds and the battle must still stand; by 0.45 + 0.25 = 0.7
    // seconds it runs again.
    driver().wait(0.45f);
    EXPECT_EQ(driver().probe("paused"), 1);
    driver().wait(0.25f);
    EXPECT_EQ(driver().probe("paused"), 0);
    EXPECT_FALSE(driver().first<SettingLayer>());
}

using About = PlayerTest;

TEST_F(About, TheOnlineTextGetsTheVersionAndIsNoFormat) {
    activity().answers["getVersionName"] = "2.7";
    const std::pair<const char*, const char*> cases[]{
        {"Version %s", "Version 2.7"},
        {"No version", "No version"},
        {"100%n of %s, %s and %d", "100%n of 2.7, %s and %d"},
    };
    for (const auto& [online, shown] : cases) {
        platform::Analytics::setConfigParam("game_about_content", online);
        Director::shared().runningScene()->addChild(GameAboutLayer::create(GameSubLayerTag::Share, {}, true));
        driver().step();
        EXPECT_TRUE(driver().sees(shown)) << online;
        driver().tap("achievement_close");
        EXPECT_FALSE(driver().first<GameAboutLayer>());
    }
}

}  // namespace
}  // namespace lagoon
