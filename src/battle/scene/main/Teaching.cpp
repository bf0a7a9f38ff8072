/*
 * Keeps track of the tutorial lessons and puts up their hints. DataManager holds a flag for each
 * lesson; showTutorialWithType raises teachShown_ and may fill teachLayer_, while passLesson sets
 * the flag and empties that layer. finishTutorial brings in the bars and starts the missions and,
 * if need be, the game. The spotlights for the badge and weapon screens stand apart from the
 * lessons and are removed by their own tap.
 */
#include "battle/bars/GameBottomLayer.h"
#include "battle/bars/GameLeftLayer.h"
#include "battle/bars/GameRightLayer.h"
#include "battle/bars/GameTopLayer.h"
#include "battle/scene/MainGameScene.h"
#include "battle/scene/SceneLayout.h"
#include "battle/scene/pieces/BattleEffects.h"
#include "battle/scene/pieces/ScriptedIntro.h"
#include "data/DataManager.h"
#include "economy/weapons/WeaponSystemController.h"
#include "features/missions/MissionController.h"
#include "features/rewards/GetRewardController.h"

namespace lagoon {
namespace {

constexpr int kStrongCannonLevel = 7;
constexpr float kHintWidth = 200;
constexpr int kFingerDepth = 10;
// One above the finger, so the hand cannot cover the text.
constexpr int kMessageDepth = 11;
constexpr float kIntroFadeSeconds = 0.3f;

// The lesson's number is part of the key, so lesson 3 is kept as tutorial_type_3. Renumbering the
// enum would make a kept flag answer for another lesson.
std::string flagOf(MainGameScene::Lesson lesson) {
    return formatText("tutorial_type_%d", static_cast<int>(lesson));
}

// Adds points to the centre as they are, while fromCannon takes pixels and leaves them to
// offsetFrom, so figures cannot be moved from one to the other unchanged.
Vec2 fromCentre(Vec2 points) { return GameHelper::getCenter() + points; }
Vec2 fromCannon(Vec2 pixels) { return offsetFrom(ReferencePointType::BottomCenter, pixels); }

}  // namespace

bool MainGameScene::hasPassed(Lesson lesson) {
    return DataManager::sharedManager().getTutorialTemp(flagOf(lesson)) != 0;
}

// True comes only from the call that sets the flag, which lets callers react just once. A false
// answer has changed nothing. The layer is emptied whole, whichever lesson a hint belongs to.
bool MainGameScene::passLesson(Lesson lesson) {
    if (hasPassed(lesson)) return false;
    DataManager::sharedManager().setTutorialTemp(flagOf(lesson), 1);
    teachLayer_->removeAllChildren();
    return true;
}

void MainGameScene::passScoreLesson() {
    // The order matters because passLesson has effects: a score seen before ChooseSuperWeapon is
    // passed must leave SeeScore open.
    if (hasPassed(Lesson::ChooseSuperWeapon) && passLesson(Lesson::SeeScore)) teachShown_ = false;
}

void MainGameScene::bottomLayerCannonLevelDidChange(int level) {
    // Below level 7 passLesson is not even called, so the lesson stays open and its hint stays up.
    if (level >= kStrongCannonLevel && passLesson(Lesson::StrongCannon)) teachShown_ = false;
}

void MainGameScene::showTutorialWithType(Lesson lesson) {
    if (DataManager::sharedManager().isTutorialOpenedByKey("tutorial")) return;
    teachShown_ = true;
    // Lessons other than these three put up no hint here and only raise teachShown_. Finish lowers
    // it again in finishTutorial.
    if (lesson == Lesson::Fire) beginCatchFish();
    if (lesson == Lesson::StrongCannon) beginAddCannon();
    if (lesson == Lesson::Finish) finishTutorial();
}

void MainGameScene::addHint(std::string_view textKey, Vec2 finger, Vec2 message) {
    teachLayer_->addChild(GameHelper::fingerSpriteAtPosition(finger), kFingerDepth);
    teachLayer_->addChild(
        GameHelper::showBlackMessageWithStr(GameHelper::getStringByKey(textKey), kHintWidth), message,
        kMessageDepth);
}

void MainGameScene::beginCatchFish() { addHint("tutorial_tip_1", fromCentre({0, -30}), fromCentre({0, 30})); }

void MainGameScene::beginAddCannon() { addHint("tutorial_tip_2", fromCannon({80, 0}), fromCentre({0, 30})); }

void MainGameScene::beginClickSuperWeapon() {
    addHint("tutorial_tip_3", fromCannon({200, 10}), fromCannon({200, 170}));
    fillEnergy();
}

void MainGameScene::beginFireSuperWeapon() {
    const auto message =
        GameHelper::showBlackMessageWithStr(GameHelper::getStringByKey("tutorial_tip_4"), 130);
    message->setAnchor(anchor::kBottomRight);
    teachLayer_->addChild(message, fromCentre({90, -110}), kMessageDepth);
    seaTouchBlocked_ = true;
}

void MainGameScene::beginSuperWeaponCatchFish() {
    addHint("tutorial_tip_5", fromCentre({0, -30}), fromCentre({0, 30}));
}

void MainGameScene::finishTutorial() {
    DataManager& data = DataManager::sharedManager();
    teachShown_ = false;
    topLayer_->enableMenuDisplay(true, true);
    rightLayer_->showLayer(true, true);
    leftLayer_->showLayer(true, true);
    bottomLayer_->showLayer(true, true, true);
    MissionController::sharedController().start();
    // The game may already be under way, and then it must not be started a second time.
    if (!data.gameStarted) willStartGame();
    data.setFinishedTutorial();
    rewardController_->getRewardInfo();
}

void MainGameScene::showBadgeTeach() {
    addChild(spotlight(offsetFrom(ReferencePointType::TopRight, {-130, -50}), [this] { openBadge(); }),
             SceneDepth::kButtonSpotlight, SceneTag::kBadgeSpotlight);
    // The game stands still from here on, and the tap on the spotlight leads to openBadge, which
    // makes sure the pause can end.
    pauseGame();
}

void MainGameScene::openBadge() {
    runMenuCommand(GameSubLayerTag::BadgeCollect);
    removeChildByTag(SceneTag::kBadgeSpotlight);
    // The pause normally ends with the pop-up; if that was refused, nothing else would end it.
    if (!isDimmed()) resumeUnlessBoardOpen();
}

void MainGameScene::showCandyTutorial() {
    // The flag is read here but not set, so showing the spotlight does not by itself count as
    // having done the lesson.
    if (DataManager::sharedManager().userDefault.getBoolValueForKey("CandyTutorial")) return;
    WeaponSystemController::getInstance().enableEnterButton(true, true);
    addChild(spotlight(fromCannon({0, 30}), [this] { openWeaponLayer(); }), SceneDepth::kButtonSpotlight,
             SceneTag::kWeaponSpotlight);
}

void MainGameScene::openWeaponLayer() {
    runMenuCommand(GameSubLayerTag::WeaponSystem);
    removeChildByTag(SceneTag::kWeaponSpotlight);
}

void MainGameScene::tutorialAction() {
    addChild(make<ScriptedIntro>(), SceneDepth::kOverPopUps, SceneTag::kIntro);
}

void MainGameScene::fadeFishAndTips() {
    GameHelper::fadeNode(childByTag(SceneTag::kIntro).get(), 0, kIntroFadeSeconds, true, true);
}

void MainGameScene::showBlinkLabe(std::string_view text, bool hide) {
    // The earlier label goes first, so a new text replaces it instead of lying on top, and hiding
    // needs no more than this step.
    removeChildByTag(SceneTag::kBlinkingLabel);
    if (hide) return;
    addChild(Label::create(text, "Arial", 14), GameHelper::myPos(480, 593), SceneDepth::kBlinkingLabel,
             SceneTag::kBlinkingLabel)
        ->run(forever(sequence(fadeTo(0.25f, 0), fadeTo(0.25f, 225))));
}

}  // namespace lagoon
