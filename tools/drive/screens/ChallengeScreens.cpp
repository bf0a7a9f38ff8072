/*
 * Puts the challenge card rack on top of the battle and fills it, for pictures of the rack and its
 * prompts. showFullRack does the filling, by itself or as the first half of rackAfter, which then
 * finds the rack by type, runs one action on it and waits for the outcome. The callbacks that the
 * rack sends go to a NoScene that ignores them.
 */
#include "battle/scene/MainGameScene.h"
#include "battle/scene/SceneLayout.h"
#include "drive/BattleDriving.h"
#include "drive/Registry.h"
#include "features/challenge/ChallengeControlRightLayer.h"

namespace lagoon {
namespace {

constexpr float kFlightSeconds = 2.5f;

/// There is no challenge scene to listen.
struct NoScene : ChallengeRackDelegate {
    void rackDidApplyEnergyCard(Node&) override {}
    void rackDidFindTempCards(ChallengeControlRightLayer&, bool) override {}
    void rackDidFinishTempCards() override {}
    void rackDidFinish() override {}
    void rackWillShowPrompt() override {}
    void rackDidClosePrompt() override {}
};

void showFullRack(Driver& driver) {
    // The rack is given this object by reference and outlives the call, so the delegate has static
    // storage.
    static Immortal<NoScene> scene;
    driver.showScreen("battle");
    const auto rack = theBattle().addChild(make<ChallengeControlRightLayer>(*scene), SceneDepth::kPopUp);
    for (const CardCode code : {103, 103, 301, kEnergyCard, kBadgeCard, 206}) {
        rack->addNewCardWithCardCode(code);
        rack->addSpecialCardWithCardCode(code);
        driver.wait(kFlightSeconds);
        // A prompt is closed before the next card is added; a turn without one has nothing to tap
        // and goes straight on.
        if (!driver.sees("prompt_close")) continue;
        driver.tap("prompt_close");
        driver.wait(kFlightSeconds);
    }
}

auto rackAfter(std::function<void(Driver&, ChallengeControlRightLayer&)> action) {
    return [=](Driver& driver) {
        showFullRack(driver);
        action(driver, *driver.first<ChallengeControlRightLayer>());
        driver.wait(kFlightSeconds);
    };
}

const Screens kScreens{
    {"challenge-rack", showFullRack},
    {"challenge-card-prompt", rackAfter([](Driver& driver, auto&) { driver.tap("card_pause"); })},
    {"challenge-fourth-card", rackAfter([](Driver&, auto& rack) { rack.addNewCardWithCardCode(109); })},
    {"challenge-replace", rackAfter([](Driver&, auto& rack) { rack.showCardAlertWithCardCode(109, true); })},
    {"challenge-rack-full", rackAfter([](Driver&, auto& rack) { rack.alertForThreeCards(); })},
};

}  // namespace
}  // namespace lagoon
