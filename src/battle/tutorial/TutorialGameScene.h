/*
 * Runs the tutorial as a state machine over `step_`. playNextStep() sets up the controls and the
 * fish of a step; what the player does comes back as touches and as delegate calls from the bars
 * and the fish, until finishStep() is called and moves on. On each frame update() lets the
 * scripted fish be caught or, while `shark_` is set, feeds the shark. Touches, timers and
 * callbacks work together through the flags at the end of the class.
 */
#pragma once

#include <functional>

#include "battle/bars/GameBottomLayerDelegate.h"
#include "battle/bars/GameLeftLayerDelegate.h"
#include "battle/fish/GameFish.h"
#include "battle/fish/GameFishLayerDelegate.h"

namespace lagoon {

class GameBackgroundLayer;
class GameBottomLayer;
class GameFishLayer;
class GameLeftLayer;

// The order is part of the script: finishStep() adds one to move on, and textOf() uses the value
// as an index.
enum class TutorialStep { ShootFish, RaiseCannon, TapEnergyBar, UseSuperWeapon, End };

/// A small scripted battle that leads a new player through its steps with play money, and then hands over to
/// the real one.
class TutorialGameScene : public Layer,
                          public GameBottomLayerDelegate,
                          public GameLeftLayerDelegate,
                          public GameFishLayerDelegate,
                          public GameFishDelegate {
public:
    TutorialGameScene();
    static Ref<TutorialGameScene> create() { return make<TutorialGameScene>(); }
    static Ref<Scene> scene();

    TutorialStep step() const { return step_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { touchPoint_ = touch.location; }
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& /*touch*/) override { enableFire(false); }

private:
    using FollowUp = std::function<void()>;

    // In RaiseCannon a catch counts only with the cannon at this level.
    static constexpr int kLevelToReach = 7;
    // Dropped coins lie between these two, at 2; the finger at 4, the tide flash at 5 and the
    // final score at 6 go on top.
    static constexpr int kFishDepth = 1;
    static constexpr int kBoardDepth = 3;

    // The script (TutorialGameScene.cpp)
    void addSkipButton();
    void play();
    void playNextStep();
    void finishStep(TutorialStep step);
    void addEnergy();
    void pointAt(Vec2 point);
    void removeFinger();
    void showAlert();
    void hideAlert(FollowUp then = {});
    void showEndAlert();
    void replay();
    void returnHome(bool completed);
    void bottomLayerCannonLevelDidChange(int level) override;
    void bottomLayerEnergyBarDidClick() override { finishStep(TutorialStep::TapEnergyBar); }

    // The fish (TutorialFish.cpp)
    void addFishLayer();
    void removeFishLayer();
    void update(float seconds);
    void runFishWithType(FishType kind);
    void runMiniFish() { runFishWithType(FishKind::MiniFish); }
    void runLatternFish() { runFishWithType(FishKind::LanternFish); }
    void catchScriptedFish();
    void runShoal();
    void endShoalWithCompletion(FollowUp then = {});
    void gameFishCaptureActionDidEnd(GameFish& fish) override;
    void gameFishLayerFishDidCaptured(GameFish& fish) override;

    // Firing (TutorialWeapons.cpp)
    void enableFire(bool on);
    void fireBullet();
    void fireSuperWeapon();
    FishList catchFish(const std::function<bool(const GameFish&)>& isHit);
    void feedShark();
    void sharkIsOver();
    void finishSuperTuorial();
    void shakeAnimation();
    void showFinalScore(int score);
    void hideFinalScore();
    // The choice only sets the flag; the weapon is fired by onTouchEnded().
    void SuperWeaponDidClickWithIndex(SuperWeaponType /*type*/) override { superWeaponChosen_ = true; }
    void bottomLayerSuperWeaponWillFire(Node& /*shark*/, bool /*trial*/) override { shakeAnimation(); }
    void bottomLayerSuperWeaponFired(Node& weapon, bool trial) override;
    void leftLayerBoardUpdated(PropType type, int left, bool isCard) override;

    Ref<GameBackgroundLayer> background_;
    Ref<GameFishLayer> fishLayer_;  // none once the shoal has ended
    Ref<GameBottomLayer> bottom_;
    Ref<GameLeftLayer> left_;
    Ref<Node> finger_;
    Ref<Node> alert_;
    Ref<Node> endPanel_;
    Ref<Node> finalScore_;

    FishList scriptedFish_;
    // Set from the shark's launch until its board has counted down; update() feeds it meanwhile.
    Ref<GameFish> shark_;
    int sharkScore_ = 0;

    TutorialStep step_ = TutorialStep::ShootFish;
    Vec2 touchPoint_;
    int cannonLevel_ = 1;
    int refillsLeft_ = 0;
    // True only during ShootFish and RaiseCannon; fireBullet() does nothing without it.
    bool firingAllowed_ = false;
    bool superWeaponChosen_ = false;
    // Says where the touch began, wherever it ends.
    bool touchInEnergyZone_ = false;
    bool shoalEnding_ = false;
};

}  // namespace lagoon
