// The bars round the battle, the cannons, the cards, the map chooser, the level-up board and the tutorial.

#include "battle/bars/GameBottomLayer.h"
#include "battle/bars/GameLeftLayer.h"
#include "battle/bars/GameRightLayer.h"
#include "battle/bars/GameTopLayer.h"
#include "battle/bars/top/DuelPanel.h"
#include "battle/sea/ChangeBackground.h"
#include "data/DataManager.h"
#include "drive/BattleDriving.h"
#include "drive/Registry.h"
#include "drive/TutorialDriving.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

using Step = std::function<void(Driver&)>;

DataManager& data() { return DataManager::sharedManager(); }

/// The battle, some seconds after these lines of a script.
Step battleAfter(std::vector<std::string> lines, float seconds = 1.5f) {
    // The lines are copied into the function, since it runs when the screen is asked for and not
    // when the table is built.
    return [=](Driver& driver) {
        driver.showScreen("battle");
        for (const std::string& line : lines) driver.execute(line);
        driver.wait(seconds);
    };
}

Step levelUpBoard(int level) {
    return [=](Driver& driver) {
        driver.showScreen("battle");
        // One level short of the wanted one, so that earning a level brings up the board for it:
        // level 22 starts from 21.
        setPlayerLevel(level - 1);
        earnLevel(driver);
        driver.wait(1);
    };
}

Step tutorialAt(TutorialStep step) {
    return [=](Driver& driver) {
        startTutorial(driver);
        playTutorialUpTo(driver, step);
        // For the first step nothing has been played yet, so the longer wait gives the fish time
        // to arrive. The later steps need just a short pause after the touches that led to them.
        driver.wait(step == TutorialStep::ShootFish ? 7.5f : 3);
    };
}

Step hintPanel(int type) {
    return [=](Driver& driver) {
        driver.showScreen("battle");
        theBattle().addChild(GameHelper::generateUserGuideLayer(type), 9);
        driver.wait(0.9f);
    };
}

// Shows bars without a battle round them. The battle is visited first, and then a bare scene with
// a background and the given bars replaces it. The bars are added before the scene runs, so its
// first frame already has them.
Step arena(std::function<void(Node&)> addBars) {
    return [=](Driver& driver) {
        driver.showScreen("battle");
        auto scene = make<Scene>();
        scene->addChild(GameBackgroundLayer::create());
        addBars(*scene);
        Director::shared().runScene(scene);
        driver.wait(1);
    };
}

void addChallengeBars(Node& scene) {
    scene.addChild(GameBottomLayer::creatChallengeBottom());
    // addChild hands back the node it was given, so the bar can be set up in the same statement.
    scene.addChild(GameTopLayer::createWithChallengeGame(95))->setMenuDisplay();
}

void addDuelBars(Node& scene) {
    // Seven of ten here goes with the 0.7 given to the panel below; change the two together.
    scene.addChild(GameBottomLayer::createImmediateFightBottom())->updataFightBloodVolume(7, 10);
    DuelPanel& panel = *scene.addChild(GameTopLayer::createWithImmediateGame(95))->duelPanel();
    panel.setImmediateUser(3, "");
    panel.setImmediateFighter(0, "");
    panel.setUserBloodWithAction(0.7f, false);
    panel.setFighterBloodWithAction(0.4f, false);
}

void showBusyBars(Driver& driver) {
    // Runs the whole list and then plays on for six seconds before the bag's number and the reward
    // animation are added, so these start on bars that have come to rest.
    battleAfter({"set level 23", "set multiple 1000", "set coins 1234567", "set exp 9000", "set energy 60",
                 "card 902", "card 105", "card 105", "card 210", "prop 0", "prop 2", "prop 8"},
                6)(driver);
    theBattle().topLayer().changeBagNewPropNum(12);
    theBattle().topLayer().onlineRewardAnimation(true);
    driver.wait(0.5f);
}

// Launches the game without going on to the battle, since the chooser is met on the way there.
void showChooser(Driver& driver) {
    driver.launch();
    driver.waitUntil("the map chooser", [&] {
        // Both are needed: the chooser can already be found while the change of scene is still
        // going on, and taps or pictures would then come too early.
        return driver.first<ChangeBackground>() && !Director::shared().isChangingScene();
    });
    driver.wait(2);
}

void showCardAlert(Driver& driver) {
    battleAfter({"card 105"})(driver);
    // Needs a card in the bar, or front() has nothing to give. The wait at the end of battleAfter
    // lets the card from the command get there first.
    driver.tap(theBattle().rightLayer().cards().front()->cardPosition());
    driver.wait(1);
}

// Fills the bar with three cards, closes the prompt that appears, and then runs the lines that
// bring one card more. The first three must still be held when the second battleAfter asks for the
// battle again.
Step fourthCard(std::vector<std::string> lines) {
    return [=](Driver& driver) {
        battleAfter({"card 103", "card 109", "card 301"}, 4)(driver);
        driver.tap("prompt_close");
        battleAfter(lines)(driver);
    };
}

// Owning the shark gives the tank its full size.
void setEnergy(Driver&, long energy) {
    for (const SuperWeaponType type : kSuperWeapons) {
        data().setSuperWeaponAvailable(type);
        data().setSuperWeaponLockIsDown(type);
    }
    // Emptied first because the next call adds: with 20 in the tank, set energy 60 has to end at
    // 60 and not at 80.
    data().user.removeEnergy(DataClassUser::kMaxEnergy);
    data().addExtraEnergy(static_cast<float>(energy));
    // The calls above change the data alone, so the bar is told to follow.
    theBattle().bottomLayer().updateEnergyBarWithActions(true);
}

void giveCard(Driver&, const std::vector<std::string>& words) {
    // The command is not wrapped in a check of its word count, so it does its own; the message
    // shows the proper form.
    if (words.size() != 1) throw DriveError("card CODE");
    data().prop.addCardInTemp(IntValueFromString(words[0]), 1);
}

// The words go unused, but the parameter is needed to fit the table of commands. The pause lets
// the menu open before anything in it is tapped.
void tapEnergyBar(Driver& driver, const std::vector<std::string>&) {
    driver.tap(theBattle().bottomLayer().energyBarRect().center());
    driver.wait(0.6f);
}

void armSuperWeapon(Driver& driver, const std::vector<std::string>& words) {
    if (words.size() != 1) throw DriveError("arm 1 to 4");
    // The weapons can be tapped once the menu is open, so it is opened first, by the same steps as
    // the energy-menu command.
    tapEnergyBar(driver, {});
    driver.tap(
        theBattle().bottomLayer().superWeaponItemPosition(SuperWeaponType{IntValueFromString(words[0])}));
}

// These serve scripts and the screens below alike, as battleAfter runs its lines through execute.
const Commands kCommands{{"card", giveCard}, {"energy-menu", tapEnergyBar}, {"arm", armSuperWeapon}};

// A setter gets a long, so the values are narrowed here to what the game's own calls take.
const Setters kSetters{
    {"energy", setEnergy},
    // Sweeps to another sea the way the chooser does, bought or not.
    {"map",
     [](Driver&, long map) { theBattle().changeBackgroundBeginChangeWithType(static_cast<int>(map)); }},
    {"weapon",
     [](Driver&, long code) {
         theBattle().bottomLayer().loadWeaponByType(WeaponCode{static_cast<int>(code)}, true);
     }},
};

// Energy, map and weapon can be both set and read, so a script can check what it has set.
const Probes kProbes{
    {"energy", [](Driver&) { return data().getEnergy(); }},
    {"multiple", [](Driver&) { return GameCannon::multiple(); }},
    {"map", [](Driver&) { return data().getNowUseBackgroundType(); }},
    {"weapon", [](Driver&) { return static_cast<int>(GameCannon::s_nWeaponType); }},
};

// Building this table runs no command: the helpers just store their lines and return functions.
// The lines may therefore use commands and setters that other files register, such as open, prop
// and set coins, in whatever order the files are initialised. A misspelt line shows up when its
// screen is visited.
const Screens kScreens{
    {"bars-busy", showBusyBars},
    {"bars-drop-down", battleAfter({"tap button_top", "wait 1", "tap badgeicon2"}, 1)},
    {"bars-multiple-hint", battleAfter({"tap magnification_bg"}, 1)},
    {"bars-energy-locked", battleAfter({"energy-menu"}, 0)},
    {"bars-energy-menu", battleAfter({"set energy 60", "energy-menu"}, 0.3f)},
    {"bars-armed", battleAfter({"set energy 100", "wait 2", "arm 4"})},
    {"bars-challenge", arena(addChallengeBars)},
    {"bars-duel", arena(addDuelBars)},
    {"card-alert", showCardAlert},
    {"card-bar-full", battleAfter({"card 103", "card 109", "card 301"}, 4)},
    {"card-use-or-swap", fourthCard({"card 214"})},
    {"card-swap-only", fourthCard({"prop 0", "card 214"})},
    {"maps-teaching", showChooser},
    {"maps", battleAfter({"open 50"})},
    {"maps-buy", battleAfter({"open 50", "wait 1.5", "tap smallmap2"}, 0.5f)},
    {"level-up-2", levelUpBoard(2)},
    {"level-up-7", levelUpBoard(7)},
    {"level-up-22", levelUpBoard(22)},
    {"level-up-54", levelUpBoard(54)},
    {"hint-sword", hintPanel(0)},
    {"hint-shark", hintPanel(1)},
    {"hint-paging", hintPanel(2)},
    {"tutorial-shoot", tutorialAt(TutorialStep::ShootFish)},
    {"tutorial-cannon", tutorialAt(TutorialStep::RaiseCannon)},
    {"tutorial-energy", tutorialAt(TutorialStep::TapEnergyBar)},
    {"tutorial-shoal", tutorialAt(TutorialStep::UseSuperWeapon)},
    {"tutorial-end", tutorialAt(TutorialStep::End)},
};

}  // namespace
}  // namespace lagoon
