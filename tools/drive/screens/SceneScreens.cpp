/*
 * Brings the game into a started battle and then stages one moment of it: an effect, a prompt, a
 * shortage of coins or a teaching hint. Nearly every screen goes through enterBattle, which
 * launches the game and picks a map only when no battle is running. battleAfter and
 * afterBoardOfLevel turn an action or a level into a function for the table, together with the
 * time to wait before the picture is ready. Actions change the live scene and shared data, which
 * enterBattle does not reset, so a later screen in the same run can meet what an earlier one left.
 */
#include "battle/bars/GameBottomLayer.h"
#include "battle/fish/GameFishLayer.h"
#include "battle/scene/SceneLayout.h"
#include "battle/sea/ChangeBackground.h"
#include "data/DataManager.h"
#include "drive/BattleDriving.h"
#include "drive/Registry.h"
#include "economy/offers/SpecialOffer.h"
#include "foundation/codes/Notifications.h"

namespace lagoon {
namespace {

constexpr float kSettleSeconds = 1.5f;

// The chooser opens on the map to be taught or else on the one in use, in the middle of the screen.
void chooseFirstMap(Driver& driver) {
    // Both conditions are needed: the chooser may already exist while the scene change that brings
    // it in is still running. The second wait, after the tap, holds until the battle is no longer
    // dimmed.
    driver.launch();
    driver.waitUntil("the map chooser", [&] {
        return driver.first<ChangeBackground>() && !Director::shared().isChangingScene();
    });
    driver.wait(kSettleSeconds);
    driver.tap(GameHelper::myPos(480, 290));
    driver.waitUntil("the end of the map chooser", [] { return !MainGameScene::isDimmed(); });
    driver.wait(kSettleSeconds);
}

// Does nothing when a battle is up and started, so it is cheap to call at the head of every
// screen. Otherwise it chooses a map and dismisses the first-game prompt if there is one.
void enterBattle(Driver& driver) {
    if (MainGameScene::current() && DataManager::sharedManager().gameStarted) return;
    chooseFirstMap(driver);
    // The prompt is looked up afresh on each call, not kept as a pointer, since the last wait ends
    // precisely when the scene no longer has that child.
    const auto prompt = [] { return theBattle().childByTag(SceneTag::kFirstGamePrompt); };
    if (!prompt()) return;
    tapButtonIn(driver, *prompt());
    driver.waitUntil("the end of the welcome gift", [&] { return !prompt(); });
}

/// The battle, some seconds after `action`.
auto battleAfter(std::function<void(MainGameScene&)> action, float seconds = kSettleSeconds) {
    // The action and the time are copied into the function, which outlives this call. The scene is
    // fetched only after enterBattle, because before it there may be none.
    return [=](Driver& driver) {
        enterBattle(driver);
        action(theBattle());
        driver.wait(seconds);
    };
}

// The level is earned, not just set, so that the level-up board comes up and can be closed. For
// 12, the player is put at level 11 and then earns one more. The seconds count from the closing of
// the board.
auto afterBoardOfLevel(int level, float seconds) {
    return [=](Driver& driver) {
        enterBattle(driver);
        setPlayerLevel(level - 1);
        earnLevel(driver);
        closeLevelUpBoard(driver);
        driver.wait(seconds);
    };
}

// Builds the level 2 function and runs it on the spot, then taps at an offset from the bottom
// centre of the screen.
void showTrialMenu(Driver& driver) {
    afterBoardOfLevel(2, 6)(driver);
    driver.tap(offsetFrom(ReferencePointType::BottomCenter, {250, 20}));
    driver.wait(kSettleSeconds);
}

void showEmptyPurse(Driver& driver) {
    enterBattle(driver);
    driver.execute("set coins 10");
    driver.tap(GameHelper::myPos(900, 500));
    driver.wait(0.5f);
}

// Unlike the empty purse, which keeps 10 coins, this leaves none, and the purchase call has to
// come before the tap.
void showGoldShortage(Driver& driver) {
    enterBattle(driver);
    driver.execute("set coins 0");
    DataManager::sharedManager().purchase.retOpenPurchaseNumber();
    driver.tap(GameHelper::getCenter());
    driver.wait(kSettleSeconds);
}

// The tutorial flag and the open-layer flag are set before the reply is handled, and the
// notification goes last so that its listeners find the offer in place.
void showOfferButton(MainGameScene& battle) {
    DataManager::sharedManager().userDefault.setValueForKey("CandyTutorial", true);
    SpecialOffer::IS_OPEN_LAYER = false;
    battle.specialOffer().getOfferCallBack(
        R"({"code":0,"data":{"list":[{"status":0,"discount_num":5,"content":[{"name":"1002","num":100}]}]}})");
    // Written after the reply, so 3000 stands whatever the callback stored. The value is static
    // and outlasts this screen.
    SpecialOffer::TIME_REMAINED = 3000;
    postNotification(notice::kShowSpecialOffer);
}

// Five amounts in one row, 160 apart: 7 stands at x 160, 70 at 480 and 15000 at 800.
void showScores(MainGameScene& battle) {
    float x = 160;
    for (int coins : {7, 40, 70, 300, 15000}) {
        GameFishLayer::showScore(coins, 0, 1, GameHelper::myPos(x, 320), battle);
        x += 160;
    }
}

// The second argument is the last digit of the bait number: 301 gives 1, 304 gives 4 and 308 gives
// 8.
void readyBaits(MainGameScene& battle) {
    for (int bait : {301, 304, 308}) battle.changeBaitSucceeded(bait, bait % 10, 0, true);
}

void showSpecialFish(Driver& driver) {
    enterBattle(driver);
    calmSea(driver);
    GameFishLayer& sea = theBattle().fishLayer();
    sea.addBombFish(2);
    sea.addSpecialFish(FishAttribute::Award, 2);
    sea.addPropFish(toInt(PropType::Sword), 1);
    driver.wait(6);
}

// The welcome gift entry stops at chooseFirstMap, because enterBattle would go on to dismiss the
// prompt. Member functions without arguments can be given directly to battleAfter, since
// std::function calls them on the scene it is handed. The number after an action is the wait in
// seconds and decides which moment is seen.
const Screens kScreens{
    {"battle", enterBattle},
    {"battle-welcome-gift", chooseFirstMap},
    {"battle-full-sea", battleAfter([](MainGameScene&) { setPlayerLevel(3); }, 20)},
    {"battle-shoal",
     battleAfter([](MainGameScene& battle) { battle.fishLayer().addFishShoal(9, false); }, 14)},
    {"battle-special-fish", showSpecialFish},
    {"battle-scores", battleAfter(showScores, 1.2f)},
    {"battle-bonus-coins",
     battleAfter([](MainGameScene& battle) { battle.showAddCoinsForWeaponReinforce(250); }, 0.4f)},
    {"battle-baits", battleAfter(readyBaits)},
    {"battle-final-score", battleAfter([](MainGameScene& battle) { battle.showFinalScore(2480); }, 0.9f)},
    {"battle-empty-purse", showEmptyPurse},
    {"battle-gold-shortage", showGoldShortage},
    {"battle-trial-energy", afterBoardOfLevel(2, 6.5f)},
    {"battle-trial-menu", showTrialMenu},
    {"battle-level-prop", afterBoardOfLevel(12, 0.9f)},
    {"battle-trial-cannon", afterBoardOfLevel(14, 1.1f)},
    {"battle-trial-banner", battleAfter([](MainGameScene&) { setPlayerLevel(4); }, 3)},
    {"battle-shop-tip", battleAfter(&MainGameScene::showShoptips)},
    {"battle-super-weapon-offer", battleAfter([](MainGameScene& battle) {
         battle.showSuperWeaponBuyLayerWithType(SuperWeaponType::Tide, 0);
     })},
    {"battle-big-gift", battleAfter([](MainGameScene& battle) {
         // The level and the stored flag must be in place before the closing call, which is the
         // step that acts on the scene.
         setPlayerLevel(4);
         DataManager::sharedManager().userDefault.setValueForKey("Experience_CerberusCannon", true);
         battle.closeBuyWeaponLayer();
     })},
    {"battle-lucky-box", battleAfter([](MainGameScene& battle) {
         battle.showLuckyBoxAtPosition({400, 200}, FishKind::GoldShark);
     })},
    {"battle-offer-button", battleAfter(showOfferButton)},
    {"battle-online-gift", battleAfter([](MainGameScene& battle) {
         // The time is declared over before the menu command runs, so the command meets a finished
         // countdown.
         battle.timeisOver();
         battle.runMenuCommand(GameSubLayerTag::OnlineRewards);
     })},
    {"battle-locked-building",
     battleAfter([](MainGameScene& battle) { battle.openSublayerByTag(GameSubLayerTag::BadgeCollect); })},
    {"battle-badge-teaching", afterBoardOfLevel(7, 4)},
    {"battle-weapon-teaching", battleAfter(&MainGameScene::showCandyTutorial)},
    {"battle-hint-fire", battleAfter(&MainGameScene::beginCatchFish)},
    {"battle-hint-cannon", battleAfter(&MainGameScene::beginAddCannon)},
    {"battle-hint-energy", battleAfter(&MainGameScene::beginClickSuperWeapon)},
    {"battle-hint-choose", battleAfter(&MainGameScene::beginFireSuperWeapon)},
    {"battle-hint-aim", battleAfter(&MainGameScene::beginSuperWeaponCatchFish)},
    {"battle-intro", battleAfter(&MainGameScene::tutorialAction, 2.6f)},
};

}  // namespace
}  // namespace lagoon
