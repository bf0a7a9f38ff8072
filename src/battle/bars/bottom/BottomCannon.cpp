// The bottom bar's cannon, and the buttons that change it.

#include "battle/bars/GameBottomLayer.h"
#include "battle/cannon/Bursts.h"
#include "data/DataManager.h"
#include "economy/props/PropController.h"
#include "economy/weapons/WeaponSystemController.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr int kBulletDepth = 2;
// The cannon is drawn over the bullet layer, so shots come out from beneath it.
constexpr int kCannonDepth = 3;
constexpr int kCoolingBarDepth = 4;
constexpr int kExplosionDepth = 10;
constexpr int kCannonButtonDepth = 30;
constexpr Size kCannonButtonSize{50, 50};
/// In the save: set once a weapon has been put on the cannon from outside.
constexpr std::string_view kCandyTutorialKey = "CandyTutorial";

}  // namespace

// Needs bar_, whose height sets the pivot: 26% of it above the bottom centre of the screen.
void GameBottomLayer::addCannon() {
    bulletLayer_ = addChild(GameBulletLayer::create(), kBulletDepth);
    const Vec2 pivot = GameHelper::getReferencePoint(ReferencePointType::BottomCenter) + bar_->at(0, 0.26f);
    cannon_ = GameCannon::createWithPosition(pivot);
    cannon_->updateCannonWithPosition(pivot);  // the first rebuild, which settles the level
    addChild(cannon_->getSpriteCannon(), kCannonDepth);
}

void GameBottomLayer::addCannonSystemButton() {
    const auto openWeapons = [] {
        WeaponSystemController::getInstance();  // it starts to listen when it is first asked for
        postNotification(notice::kWeaponButtonClicked);
    };
    // The button is a blank 50 by 50 sprite laid over the cannon, so that a tap on the cannon
    // itself opens the weapons.
    auto button = MenuItem::createWithNodes(Sprite::create(kCannonButtonSize), nullptr, nullptr, openWeapons);
    cannonSystemButton_ = addButton(*this, button, getCannonPosition(), kCannonButtonDepth);
}

void GameBottomLayer::enableCannonSystemButton(bool enabled) {
    // A duel's bar never adds this button, hence the check.
    if (cannonSystemButton_) cannonSystemButton_->setEnabled(enabled);
}

Shot GameBottomLayer::fireBulletAtTarget(Vec2 target) {
    // A disabled cannon gives back an empty shot, and nothing reaches the bullet layer.
    if (cannonDisabled_) return {};
    Shot shot = cannon_->fireBulletAtTarget(target);
    // From here the bullet layer has the shot, and checkFishCapture asks that same layer what it
    // has caught.
    bulletLayer_->addBullets(shot);
    return shot;
}

const CaptureResult& GameBottomLayer::checkFishCapture(std::span<const Ref<GameFish>> fish) {
    return bulletLayer_->checkFishCapture(fish);
}

// Disabling goes with arming a super weapon: armedType_ must be set beforehand, since it picks the
// sound. Any type but the torpedo gets the big net's sound, and enabling plays none.
void GameBottomLayer::enableCannon(bool enabled) {
    cannonDisabled_ = !enabled;
    cannon_->showCannon(enabled);
    cannon_->showCannonChangeAction();
    if (enabled) return;
    GameHelper::playCannonSound(armedType_ == SuperWeaponType::Torpedo ? CannonSoundType::TorpedoArmed
                                                                       : CannonSoundType::BigNetArmed);
}

// Weapons

void GameBottomLayer::loadWeaponByType(WeaponCode weapon, bool store) {
    // Loading the weapon that is already on the cannon is skipped, and then nothing is stored
    // either.
    if (weapon != cannon_->getNewWeaponType()) cannon_->loadWeapon(weapon, store);
}

void GameBottomLayer::useNewWeapon(const Value& info) {
    if (!cannon_) return;
    DataClassUserDefault& store = DataManager::sharedManager().userDefault;
    // The flag is read before this call sets it at the end. The first weapon put on therefore does
    // not reach the delegate's useNewWeapon, while later calls do, even when their code turns out
    // not to be positive.
    if (delegate_ && store.getBoolValueForKey(kCandyTutorialKey)) delegate_->useNewWeapon();

    const int code = IntValueFromString(info["code"]);
    if (code <= 0) return;
    loadWeaponByType(WeaponCode{code}, true);
    store.setValueForKey(kCandyTutorialKey, true);
}

void GameBottomLayer::resetCannonLevel() {
    cannon_->resetCannonLevel();
    if (delegate_) delegate_->bottomLayerCannonLevelDidChange(cannon_->getLevel());
}

void GameBottomLayer::setCannonMaxLevel(int level) {
    // Ignored while the level buttons are disabled, so the order of the two calls matters.
    if (cannonButtonsEnabled_) cannon_->setMaxCannonLevel(level);
}

// The plus and minus buttons

void GameBottomLayer::addWeaponButtons() {
    minusButton_ = addButton(
        *bar_,
        MenuItem::create("main_minus.png", "main_minus_click.png", [this] { weaponButtonClicked(-1); }),
        bar_->at(0.405f, 0.15f));
    plusButton_ = addButton(
        *bar_, MenuItem::create("main_plus.png", "main_plus_click.png", [this] { weaponButtonClicked(1); }),
        bar_->at(0.59f, 0.15f));
}

void GameBottomLayer::enableCannonLevelButton(bool enabled) {
    // The wish is kept apart from whether there is a choice, so that updateWeaponButtons can be
    // run again when a prop or the set of weapons changes.
    weaponButtonsWanted_ = enabled;
    updateWeaponButtons();
}

void GameBottomLayer::updateWeaponButtons() {
    // Both buttons are made together in addWeaponButtons, so checking one is enough.
    if (!plusButton_) return;
    // Outside the tutorial the buttons need at least two unlocked weapons and no prop in use: with
    // one weapon, or with a prop running, they stay hidden. The tutorial shows them regardless of
    // both.
    const bool hasChoice =
        isTutorial() || (PropController::sharedController().propInUse() == 0 &&
                         DataManager::sharedManager().newWeapon.getUnLockWeaponArray().size() > 1);
    minusButton_->setVisible(weaponButtonsWanted_ && hasChoice);
    plusButton_->setVisible(weaponButtonsWanted_ && hasChoice);
}

void GameBottomLayer::weaponButtonClicked(int steps) {
    // The sound comes before the checks, so a press that is refused is still heard.
    GameHelper::playSoundWithStr(steps > 0 ? "cannon_up.mp3" : "cannon_down.mp3");
    if (cannonDisabled_ || !cannonButtonsEnabled_ || paused_) return;

    if (isTutorial()) {
        // The tutorial moves by the number of steps and reports the new level. Ordinary play uses
        // only the sign of steps and reports through bottomLayerCannonLevelDidFinish instead.
        cannon_->stepTutorialLevel(steps);
        if (delegate_) delegate_->bottomLayerCannonLevelDidChange(cannon_->getLevel());
        return;
    }
    steps > 0 ? cannon_->increaseCannonLevel() : cannon_->decreaseCannonLevel();
    if (delegate_) delegate_->bottomLayerCannonLevelDidFinish();
}

// An overheated cannon

void GameBottomLayer::playCannonExplosionEffect() {
    GameHelper::playSoundWithStr("will_cannon_explode.mp3");
    addChild(createBurst("cannon_explosion_2.plist"), getCannonPosition(), kExplosionDepth);
    // The warning burst plays for a second before the cannon vanishes under the second, larger
    // burst.
    after(1, [this] {
        GameHelper::playSoundWithStr("cannon_explode.mp3");
        getCannon()->setVisible(false);
        addChild(createBurst("cannon_explosion_1.plist", 1.5f), getCannonPosition(), kExplosionDepth);
        GameHelper::setVibrator(500);
    });
}

void GameBottomLayer::setupCannonCoolingBar(const Ref<Node>& sprite) {
    // The sprite's world position is converted to the bar's own coordinates, so it appears where
    // it was on screen and moves with the bar from then on.
    bar_->addChild(sprite, bar_->fromWorld(sprite->worldPosition()), kCoolingBarDepth);
}

}  // namespace lagoon
