/*
 * Plays the tutorial by doing what its current step asks and waiting until the step changes, again
 * and again up to the wanted one. The tutorial scene itself keeps the progress; nothing is
 * remembered here.
 */
#include "drive/TutorialDriving.h"

#include "battle/bars/GameBottomLayer.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr float kFishArrivesSeconds = 7.5f;
constexpr int kLevelsToRaise = 6;

// The tap has to wait for the fish, which would not be there to hit at the start of the step.
void shootTheFish(Driver& driver) {
    driver.wait(kFishArrivesSeconds);
    driver.tap(Director::shared().visibleRect().at(0.4f, 0.5f));
}

void playStep(Driver& driver, TutorialStep step, SuperWeaponType weapon) {
    // Looked up anew for each step; the battle's bottom bar must exist by then.
    const GameBottomLayer& bottom = *driver.first<GameBottomLayer>();
    switch (step) {
        case TutorialStep::ShootFish: return shootTheFish(driver);
        case TutorialStep::RaiseCannon:
            for (int i = 0; i < kLevelsToRaise; ++i) driver.tap("main_plus");
            return shootTheFish(driver);
        case TutorialStep::TapEnergyBar: driver.wait(3); return driver.tap(bottom.energyBarRect().center());
        case TutorialStep::UseSuperWeapon:
            driver.wait(12);  // for the shoal to fill the screen
            driver.tap(bottom.superWeaponItemPosition(weapon));
            return driver.tap(GameHelper::getCenter());
        case TutorialStep::End: return;
    }
}

}  // namespace

void startTutorial(Driver& driver) {
    driver.showScreen("battle");
    // The battle is reached first, and the tutorial's scene then takes its place.
    Director::shared().runScene(TutorialGameScene::scene());
    driver.wait(1.1f);
}

void playTutorialUpTo(Driver& driver, TutorialStep goal, SuperWeaponType weapon) {
    const TutorialGameScene& tutorial = *driver.first<TutorialGameScene>();
    // Relies on the steps being declared in the order of play. A goal already reached plays
    // nothing, and the goal's own step is left undone.
    while (tutorial.step() < goal) {
        const TutorialStep step = tutorial.step();
        playStep(driver, step, weapon);
        driver.waitUntil("the tutorial's next step", [&] { return tutorial.step() != step; });
    }
}

}  // namespace lagoon
