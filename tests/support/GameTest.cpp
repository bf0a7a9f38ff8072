/*
 * Builds the game's driver and the recording activity on first use and takes them down again after
 * the test.
 */
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace lagoon {

Driver& GameTest::driver() { return driver_ ? *driver_ : driver_.emplace(options); }

Scene& GameTest::emptyStage() {
    driver().launch();
    for (const char* sheet :
         {"badge_collect", "public0", "public1", "publicHD", "goldCoins", "setting", "fish6-8"}) {
        SpriteFrames::loadSheet(formatText("%s.plist", sheet));
    }
    const Ref<Scene> scene = make<Scene>();
    Director::shared().runScene(scene);
    driver().step();
    return *scene;
}

Driver& GameTest::battle() {
    driver().showScreen("battle");
    return driver();
}

RecordingActivity& GameTest::activity() {
    driver();  // It installs an activity of its own, which must come first.
    return activity_ ? *activity_ : activity_.emplace();
}

void GameTest::TearDown() {
    // The activity was installed over the driver's own, so it goes first. The log is read last, to
    // catch what the shutdown itself reports.
    activity_.reset();
    driver_.reset();
    EXPECT_THAT(Log::takeProblems(), testing::IsEmpty());
}

}  // namespace lagoon
