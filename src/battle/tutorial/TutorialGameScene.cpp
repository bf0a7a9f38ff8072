// The tutorial's script.

#include "battle/tutorial/TutorialGameScene.h"

#include "battle/bars/GameBottomLayer.h"
#include "battle/bars/GameLeftLayer.h"
#include "battle/scene/MainGameScene.h"
#include "battle/sea/GameBackgroundLayer.h"
#include "battle/tutorial/TutorialBoards.h"
#include "battle/tutorial/TutorialGameData.h"
#include "data/DataManager.h"
#include "foundation/helper/GameHelper.h"
#include "platform/Analytics.h"

namespace lagoon {
namespace {

using tutorial_boards::fromCentre;

constexpr std::string_view kGuideEvent = "player_guide";
constexpr std::string_view kAlertTimer = "alert";

constexpr int kFingerDepth = 4;
constexpr int kEnergyRefills = 4;
constexpr float kEnergyPerRefill = 25 / DataClassUser::EnergyScale;
constexpr float kFishDelaySeconds = 2;
// The step board waits 0.3 s and drops for 1 s, so it rests for 7 s.
constexpr float kAlertSeconds = 8.3f;  // its arrival included
constexpr float kAlertFadeSeconds = 0.25f;

std::string textOf(TutorialStep step) {
    // One key for each step, in the order of TutorialStep. End has none, and at() would throw for
    // it, so showAlert() turns back first.
    constexpr std::array kKeys{"playerGuideTargetOnFish", "playerGuideUpGradeCannon",
                               "playerGuideSuperWeapon", "playerGuideAllSuperWeapon"};
    const std::string text = GameHelper::getStringByKey(kKeys.at(static_cast<std::size_t>(step)));
    if (step != TutorialStep::RaiseCannon || !GameHelper::isChinese()) return text;
    // The full-width spaces leave room for the plus picture that createStepBoard() lays over the
    // text.
    return formatText("%s　　%s", text, GameHelper::getStringByKey("playerGuideUpGradeCannon2"));
}

}  // namespace

Ref<Scene> TutorialGameScene::scene() {
    auto scene = make<Scene>();
    scene->addChild(create());
    return scene;
}

TutorialGameScene::TutorialGameScene() {
    DataManager::sharedManager().tutorial.gameStart();
    GameHelper::addFrameCacheWithNames({"tutorial", "main", "silverCoins", "goldCoins"});
    enableTouches(kMenuTouchPriority, Swallow::No);

    background_ = addChild(GameBackgroundLayer::create());
    addFishLayer();
    bottom_ = addChild(GameBottomLayer::creatTutorialBottom(), kBoardDepth);
    bottom_->setDelegate(this);
    left_ = addChild(GameLeftLayer::creatTutorialGame(), kBoardDepth);
    left_->setDelegate(this);
    addSkipButton();

    after(1, [this] { play(); });
    platform::Analytics::event(kGuideEvent, "进入教学");
}

void TutorialGameScene::addSkipButton() {
    addChild(tutorial_boards::createSkipButton([this] { returnHome(false); }), kBoardDepth);
}

void TutorialGameScene::play() {
    schedule("frame", 0, [this](float seconds) { update(seconds); });
    TutorialGameData::sharedTutorialGameData().reset();
    bottom_->updateCoinsBoard();
    bottom_->updateEnergyBarWithActions(false);
    bottom_->enableEnergybar(false);

    step_ = TutorialStep::ShootFish;
    superWeaponChosen_ = false;
    refillsLeft_ = kEnergyRefills;
    playNextStep();
}

void TutorialGameScene::playNextStep() {
    enableFire(false);
    // Without a board up, showAlert() runs at once; otherwise it waits for the old one to fade. It
    // reads step_ only then.
    hideAlert([this] { showAlert(); });

    using enum TutorialStep;
    firingAllowed_ = step_ == ShootFish || step_ == RaiseCannon;
    bottom_->enableCannonButton(step_ == RaiseCannon);
    bottom_->enableCannonLevelButton(step_ == RaiseCannon);

    switch (step_) {
        case ShootFish:
            bottom_->enableCannon(true);
            after(kFishDelaySeconds, [this] { runMiniFish(); });
            break;
        case RaiseCannon:
            // The finger shows the way to level 7, and bottomLayerCannonLevelDidChange() removes
            // it on arrival.
            if (cannonLevel_ != kLevelToReach) pointAt(fromCentre(84, -304));
            after(kFishDelaySeconds, [this] { runLatternFish(); });
            break;
        case TapEnergyBar:
            bottom_->enableCannon(false);
            addEnergy();
            break;
        case UseSuperWeapon: after(0.2f, [this] { runShoal(); }); break;
        case End: break;
    }
}

// Moves the script on by one, from 0 (ShootFish) up to 4 (End). Callers name the step they have
// completed, so a late or repeated call for a step already passed changes nothing. On reaching End
// the board fades first, then the shoal, and then the end panel comes.
void TutorialGameScene::finishStep(TutorialStep step) {
    if (step != step_ || step_ == TutorialStep::End) return;
    firingAllowed_ = false;
    removeFinger();
    step_ = TutorialStep{static_cast<int>(step_) + 1};
    if (step_ != TutorialStep::End) return playNextStep();
    hideAlert([this] { endShoalWithCompletion([this] { showEndAlert(); }); });
}

void TutorialGameScene::bottomLayerCannonLevelDidChange(int level) {
    cannonLevel_ = level;
    if (level == kLevelToReach) removeFinger();
}

// Calls itself again every half second: with 4 refills it adds energy at 0, 0.5, 1 and 1.5 s, and
// at 2 s it finds none left, points at the bar and enables it. The tap on the bar then finishes
// the step.
void TutorialGameScene::addEnergy() {
    if (refillsLeft_ == 0) {
        pointAt(fromCentre(200, -304));
        return bottom_->enableEnergybar(true);
    }
    --refillsLeft_;
    TutorialGameData::sharedTutorialGameData().addEnergyPoints(kEnergyPerRefill);
    bottom_->updateEnergyBarWithActions(true);
    after(0.5f, [this] { addEnergy(); });
}

void TutorialGameScene::pointAt(Vec2 point) {
    removeFinger();
    finger_ = addChild(GameHelper::fingerSpriteAtPosition(point), kFingerDepth, static_cast<int>(step_));
}

void TutorialGameScene::removeFinger() {
    if (finger_) std::exchange(finger_, nullptr)->removeFromParent();
}

// Boards

void TutorialGameScene::showAlert() {
    // A delayed call may find the script already at its end.
    if (alert_ || step_ == TutorialStep::End) return;
    alert_ = addChild(tutorial_boards::createStepBoard(textOf(step_), step_ == TutorialStep::RaiseCannon,
                                                       [this] { hideAlert(); }),
                      kBoardDepth);
    scheduleOnce(kAlertTimer, kAlertSeconds, [this] { hideAlert(); });
}

void TutorialGameScene::hideAlert(FollowUp then) {
    if (!alert_) {
        if (then) then();
        return;
    }
    // Left running, the old board's timer would close the next board too early.
    unschedule(kAlertTimer);
    // alert_ is emptied before the fade, so a second call finds no board and a new one can be
    // added meanwhile.
    GameHelper::fadeNode(std::exchange(alert_, nullptr).get(), 0, kAlertFadeSeconds, true, true);
    after(kAlertFadeSeconds, std::move(then));
}

void TutorialGameScene::showEndAlert() {
    if (endPanel_) return;
    // If the shoal was already fading, endShoalWithCompletion() has called on at once, with the
    // layer still in place.
    removeFishLayer();
    endPanel_ = addChild(tutorial_boards::createEndPanel([this] { replay(); }, [this] { returnHome(true); }),
                         kBoardDepth);
}

// Leaving, or not

void TutorialGameScene::replay() {
    if (!endPanel_) return;
    std::exchange(endPanel_, nullptr)->removeFromParent();
    // Timers of the last run must not reach into the new one: the 39-second shoal timer could end
    // the new shoal early. This also drops the timer that hides the final score, so that is done
    // by hand next.
    unscheduleAll();
    hideFinalScore();
    addFishLayer();
    bottom_->resetCannonLevel();
    play();
    platform::Analytics::event(kGuideEvent, "重玩教学");
}

void TutorialGameScene::returnHome(bool completed) {
    platform::Analytics::event(kGuideEvent, completed ? "完成教学" : "跳过教学");
    // From here on the cannon would charge real coins, so the script must not fire it during the fade.
    unscheduleAll();
    // A new touch could still fire through onTouchBegan(), which needs no timer.
    firingAllowed_ = false;
    DataManager::sharedManager().tutorial.gameEnd();
    Director::shared().runScene(MainGameScene::scene(), 0.5f);
}

}  // namespace lagoon
