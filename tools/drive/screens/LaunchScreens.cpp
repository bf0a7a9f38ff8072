/*
 * Launches the game and stops at a set moment, to show the logo, the loading screen or its
 * decorations.
 */
#include "drive/Registry.h"
#include "shell/LaunchScene.h"

namespace lagoon {
namespace {

constexpr float kLogoSeconds = 1.95f;

void showLaunchAt(Driver& driver, float seconds) {
    driver.launch();
    driver.wait(seconds);
}

// Waits until just after the logo, 2.05 seconds in, then starts the three effects by hand and
// gives them 0.9 seconds to run.
void showDecorations(Driver& driver) {
    showLaunchAt(driver, kLogoSeconds + 0.1f);
    const Ref<LaunchScene> launch = driver.first<LaunchScene>();
    launch->initLight();
    launch->lampNormalRun();
    launch->rockRunAction();
    driver.wait(0.9f);
}

const Screens kScreens{
    {"logo", [](Driver& driver) { showLaunchAt(driver, 0.8f); }},
    {"loading", [](Driver& driver) { showLaunchAt(driver, kLogoSeconds + 0.9f); }},
    {"loading-decorated", showDecorations},
};

}  // namespace
}  // namespace lagoon
