#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "battle/bars/GameBottomLayerDelegate.h"
#include "battle/cannon/GameBulletLayer.h"
#include "battle/cannon/GameCannon.h"

namespace lagoon {

class CoinBoard;
class EnergyGauge;
class MultipleBoard;
class SteeredShark;
class SuperWeaponMenu;

enum class GameBottomType { MainGame, Tutorial, Challenge, Empty };

/// The bar at the foot of the battle: the cannon and its bullets, the weapon buttons, the multiple, the
/// coins, the energy and the super weapons. Its owner reaches all of these through it.
///
/// A super weapon is chosen in the menu, waits armed in the cannon's place, and is fired by the next touch on
/// the sea; the delegate hears when it arrives and decides what it catches.
///
/// The parts of the class are in the folder "bottom", one file for each concern.
class GameBottomLayer : public Layer {
public:
    explicit GameBottomLayer(GameBottomType type);
    ~GameBottomLayer() override;
    static Ref<GameBottomLayer> creatMainGameBottom() {
        return make<GameBottomLayer>(GameBottomType::MainGame);
    }
    static Ref<GameBottomLayer> creatTutorialBottom() {
        return make<GameBottomLayer>(GameBottomType::Tutorial);
    }

    void setDelegate(GameBottomLayerDelegate* delegate) { delegate_ = delegate; }
    void pauseBottom();
    void resumeBottom();
    /// Slides the shop button, or with `whole` the whole bar, in or out.
    void showLayer(bool show, bool animated, bool whole);

    /// The bar's picture and the full energy bar, in the world while the bar is shown.
    Rect barRect() const { return barRect_; }
    Rect energyBarRect() const { return energyBarRect_; }

    // The cannon

    bool canFire() const { return !cannonDisabled_ && cannon_->isReady(); }
    /// Fires, and hands the bullets to the bullet layer.
    Shot fireBulletAtTarget(Vec2 target);
    /// The answer is valid until the next call.
    const CaptureResult& checkFishCapture(std::span<const Ref<GameFish>> fish);
    const Ref<GameCannon>& getGameCannon() const { return cannon_; }
    const Ref<GameBulletLayer>& getBulletLayer() const { return bulletLayer_; }
    Ref<Sprite> getCannon() const { return cannon_->getSpriteCannon(); }
    Vec2 getCannonPosition() const { return getCannon()->position(); }
    std::optional<PropType> cannonPropType() const { return cannon_->usingPropType(); }
    void loadCannonPropWithType(PropType prop) { cannon_->loadCannonProp(prop); }
    void unloadCannonPropWithType(PropType prop) { cannon_->unloadCannonProp(prop); }
    void loadWeaponByType(WeaponCode weapon, bool store);
    void resetCannonLevel();
    void setCannonMaxLevel(int level);
    int cannonMaxLevel() const { return GameCannon::maxAvailableLevel(); }
    void tryToRestoreUpgradedLevel() { cannon_->tryToRestoreUpgradedLevel(); }
    float fireIntervalOfCannon() const { return cannon_->fireInterval(); }
    /// A disabled cannon is hidden and does not fire.
    void enableCannon(bool enabled);
    /// Whether the plus and minus buttons work.
    void enableCannonButton(bool enabled) { cannonButtonsEnabled_ = enabled; }
    /// Whether they show, which they never do while a prop runs or there is only one weapon.
    void enableCannonLevelButton(bool enabled);
    /// Whether a tap on the cannon opens the weapon screen.
    void enableCannonSystemButton(bool enabled);
    void playCannonExplosionEffect();
    /// Moves a sprite onto the bar, without moving it on the screen.
    void setupCannonCoolingBar(const Ref<Node>& sprite);

    // Coins, the multiple and the shop

    /// Rolls the coin board to the balance.
    void updateCoinsBoard();
    /// These two are cheap enough to call every frame.
    void showCoinsBoardBlink(bool blink);
    void showNoCoinsMessage(bool show);
    void setMultiple(int multiple);
    void hideMultiplemenu(bool hide);
    void setShopEmitterVisible(bool visible);
    void setMenuTitleVisible(bool visible);
    /// The bar counts neither bullets nor points, and its coins roll by themselves: these have nothing to do.
    void updateBulletLabel() {}
    void upDateCoins() {}
    void updateScoreLabel() {}

    // Energy

    /// Shows the player's energy, unless a trial is showing its own.
    void updateEnergyBarWithActions(bool animated);
    void updateTutorialEnergyBarWithActions(float energy, bool animated);
    /// Lets the tutorial's bar open its menu.
    void enableEnergybar(bool enabled) { menuAllowed_ = enabled; }
    static int consumeEnergyPointsByType(SuperWeaponType type);

    // Choosing a super weapon

    /// `trialType` is the weapon on trial, if there is one.
    void showSuperWeaponMenu(SuperWeaponType trialType = SuperWeaponType::None);
    void hideSuperWeaponMenu();
    bool isSuperWeaponMenuShown() const;
    /// Where a weapon's item stands in the world when the menu is shown.
    Vec2 superWeaponItemPosition(SuperWeaponType type) const;
    /// As if its item were tapped.
    void superWeaponClickWithIndex(SuperWeaponType type);
    /// Arms a weapon.
    void switchSuperWeapon(SuperWeaponType type);
    bool isSuperWeaponReady() const { return armedPicture_ != nullptr; }
    SuperWeaponType armedSuperWeapon() const { return armedType_; }

    // Firing it

    /// `trial` is only handed back to the delegate; what makes a shot free is `setTrial`.
    void fireSuperWeaponAtTarget(Vec2 target, bool trial);
    void bigSharkTimeIsUp();
    /// Lets out, free of charge, a shark whose time was cut short by the end of the last battle.
    void resumeBigShark();
    /// Lets the shark in from the top of the screen.
    void fireSharkSuperWeapon();

    // Trials

    /// During a trial super weapons cost nothing, and the energy bar does not follow the player's energy.
    void setTrial(bool trial) { trial_ = trial; }
    bool isTrial() const { return trial_; }
    void chickSuperWeapon(SuperWeaponType type) { trialType_ = type; }
    /// Shows the player where to fire the weapon on trial.
    void fireSuperWeapon();

    // The alert that offers the last chosen super weapon for money

    static std::string getMessagetWithWeaponTag(SuperWeaponType type);
    void showPurchaseAlert(Ref<Node> alert);
    void witchAlertLayerClick();
    void openPurchaseLayer();
    void closeAlertLayer();

    // The bars of the challenge and of duels

    static Ref<GameBottomLayer> creatChallengeBottom() {
        return make<GameBottomLayer>(GameBottomType::Challenge);
    }
    static Ref<GameBottomLayer> creatFightBottom(bool ownSide);
    static Ref<GameBottomLayer> createImmediateFightBottom();
    void updataFightBloodVolume(float left, float full);
    /// Adds to a duellist's energy, which fires a torpedo by itself whenever it is full.
    void setFightOffEnergyValue(float gain);
    /// The zeros that pad `text` to `length` characters.
    static std::string zeroStringWithString(std::string_view text, int length);

private:
    /// How a duellist's bar differs from the player's.
    struct Duel {
        CapturedFishType side = CapturedFishType::Own;
        float energy = 0;
        Ref<Sprite> blood;
    };

    // Building
    void initGameBottom();
    void initTutorialBottom();
    void initChallengeBottom();
    void initFightBottom(bool ownSide);
    void observeNotifications();
    void addBar(std::string_view picture);
    void addEnergyControls();
    void addWeaponButtons();
    void addCoinBoard();
    void addMultipleBoard();
    void addCannon();
    void addCannonSystemButton();
    void addShopButton();
    Ref<MenuItem> addTitledButton(std::string_view picture, std::string_view pressedPicture,
                                  std::string_view titleKey, Vec2 positionOnBar, MenuItem::Handler handler);

    bool isTutorial() const { return type_ == GameBottomType::Tutorial; }
    void weaponButtonClicked(int steps);
    void updateWeaponButtons();
    void useNewWeapon(const Value& info);

    bool isSuperWeaponUsable(SuperWeaponType type) const;
    void updateEnergyMenus();
    bool isOnTrial(SuperWeaponType type) const { return trial_ && type == trialType_; }
    void addSuperWeaponLocks();

    void launchArmedWeapon(Vec2 target, bool trial, bool free);
    void endTrialShot();
    void launchPicture(SuperWeaponType type, Vec2 target, bool trial);
    void releaseShark(Vec2 start, Vec2 end, bool trial);
    void setBulletParameter(Sprite& weapon, bool trial);
    void payEnergy(SuperWeaponType type);
    void disarm();
    void chickFireSuperWeapon();

    GameBottomType type_;
    GameBottomLayerDelegate* delegate_ = nullptr;

    Ref<Sprite> bar_;
    Rect barRect_;
    Rect energyBarRect_;
    Ref<GameCannon> cannon_;
    Ref<GameBulletLayer> bulletLayer_;
    Ref<MenuItem> minusButton_;
    Ref<MenuItem> plusButton_;
    Ref<MenuItem> cannonSystemButton_;
    Ref<CoinBoard> coinBoard_;
    Ref<MultipleBoard> multipleBoard_;
    Ref<Layer> shopLayer_;
    Ref<Node> shopEmitter_;
    std::vector<Ref<Node>> titles_;
    WeakRef<Node> noCoinsMessage_;
    WeakRef<Node> noCoinsFinger_;
    bool cannonDisabled_ = false;
    bool cannonButtonsEnabled_ = true;
    bool weaponButtonsWanted_ = false;
    bool paused_ = false;

    Ref<EnergyGauge> gauge_;
    Ref<SuperWeaponMenu> superWeaponMenu_;
    Ref<Sprite> armedPicture_;
    Ref<SteeredShark> shark_;
    Ref<Node> purchaseAlert_;
    SuperWeaponType armedType_ = SuperWeaponType::None;
    SuperWeaponType lastChosenType_ = SuperWeaponType::None;
    SuperWeaponType trialType_ = SuperWeaponType::None;
    bool trial_ = false;
    bool menuAllowed_ = true;
    bool superWeaponFlying_ = false;
    std::optional<Duel> duel_;
};

}  // namespace lagoon
