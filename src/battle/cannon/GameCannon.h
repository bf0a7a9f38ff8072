#pragma once

#include <optional>
#include <vector>

#include "battle/cannon/CannonRules.h"
#include "battle/cannon/CannonTurret.h"
#include "battle/cannon/GameBullet.h"

namespace lagoon {

class SteppingBullet;

/// The bullets of one firing, which was charged once. Empty when nothing was fired.
using Shot = std::vector<Ref<GameBullet>>;

/// The player's cannon: the weapon in use, what the props do to it, and the cool-down between shots. It is
/// not in the scene itself; its owner adds `getSpriteCannon()`, and hands its shots to a bullet layer.
class GameCannon : public Owner {
public:
    /// The weapon outlasts a battle, as does that of an opponent's cannon.
    static inline WeaponCode s_nWeaponType = WeaponCode::Basic;
    static inline WeaponCode s_nOpponentWeaponType = WeaponCode::Basic;

    explicit GameCannon(Vec2 pivot);
    static Ref<GameCannon> createWithPosition(Vec2 pivot) { return make<GameCannon>(pivot); }

    // Firing

    /// Charges the shot, turns to the target and launches the volley. Nothing is fired while the cannon
    /// cools down, nor when the coins are short; the multiple is then lowered to one that they pay for.
    Shot fireBulletAtTarget(Vec2 target);
    bool isReady() const { return ready_; }
    /// The cool-down of the last shot.
    float fireInterval() const { return fireSeconds_; }
    void setFreeShots(bool free) { freeShots_ = free; }
    float getCannonBuletSpeedRate() const;
    float badgeExchangeSaveRate() const { return cannon_rules::badgeSaving(badgeItems_); }
    /// Whole degrees clockwise from straight up, from `from` towards `point`.
    static int degreeOfPoint(Vec2 point, Vec2 from);

    // Weapons

    WeaponCode getNewWeaponType() const { return ownCannon_ ? s_nWeaponType : s_nOpponentWeaponType; }
    /// With `store` it is also saved as the last weapon used. A code without a picture changes nothing.
    void loadWeapon(WeaponCode weapon, bool store);
    /// The next and the previous of the unlocked weapons, round in a ring.
    void increaseCannonLevel();
    void decreaseCannonLevel();
    void setOwnCannon(bool own);
    static void setOpponentWeaponType(WeaponCode weapon) { s_nOpponentWeaponType = weapon; }

    // Props

    void loadCannonProp(PropType prop);
    void unloadCannonProp(PropType prop);
    /// The prop that supplies the bullets, and loses one with every shot.
    std::optional<PropType> usingPropType() const;
    /// The product of the loaded score props' factors.
    int propMultiple() const { return doubleFactor_ * fourfoldFactor_ * eightfoldFactor_; }

    // The level, which picks the pictures of the basic cannon's bullets and of every net

    int getLevel() const { return levelIndex_ + 1; }
    static constexpr int maxAvailableLevel() { return s_nMaxAvailableLevel; }
    void setMaxCannonLevel(int level);
    void tryToRestoreUpgradedLevel();
    /// The tutorial's cannon has one weapon, and climbs through levels 1 to 7 instead.
    void stepTutorialLevel(int steps);
    /// Back to level 1, in the tutorial only.
    void resetCannonLevel();

    // The multiple

    static int multiple();
    static int costMultiple() { return multiple(); }
    void setMultipleFromMultipleBoard(int multiple) { boardMultiple_ = std::max(multiple, 1); }
    /// Draws whether a shot would be on the house.
    static bool canSaveFireConsume();
    /// Records a bonus in tenths of the base speed, for the reinforcement screen to show.
    void setBulletSpeedRate(float bonus);

    // Looks

    /// The pivot, under which all of the cannon hangs.
    Ref<Sprite> getSpriteCannon() const { return turret_; }
    void showCannon(bool visible) { turret_->setPartsVisible(visible); }
    void showCannonChangeAction() { turret_->flash(); }
    void updateCannonWithPosition(Vec2 pivot);

private:
    // What all cannons share.
    static constexpr int s_nMaxAvailableLevel = 7;
    static constexpr float s_fFireSaveRate = 0.5f;
    static constexpr float s_fBulletSpeedRate = 1;
    static inline float s_fFireInterval = 0.2f;  // the basic cannon's cool-down, tuned online
    static inline int s_nLastChosenLevel = 1;
    static inline std::optional<int> s_nSavedLevelIndex;  // from before a prop was loaded

    bool charge();
    void startCooldown();
    void updateMaxAvailableLevel() const;
    Ref<GameBullet> setupBulletAction(const cannon_rules::Round& round, Vec2 target) const;
    Ref<GameBullet> setupNormalBulletAction(int barrelDegrees, Vec2 target) const;
    Ref<GameBullet> setupBallBulletAction(const Ref<SteppingBullet>& ball) const;
    Ref<GameBullet> setupLaserBulletAction(Ref<GameBullet> beam) const;

    void readBadgeItems();
    void stepWeapon(int steps);
    bool showWeapon(WeaponCode weapon);
    void showBarrels();
    void applyProp(PropType prop, bool loaded);
    void lendLevel(int level);
    void takeLentLevelBack();
    void restoreCannonStatus();
    static int maxLevel();
    static bool isInTutorial();
    void updateCannonDisplay();

    Ref<CannonTurret> turret_;
    Vec2 pivot_;
    cannon_rules::Loadout loadout_;
    float fireSeconds_ = 0;
    float displayedSpeedRate_ = 1;
    int badgeItems_ = 0;
    int boardMultiple_ = 1;
    int doubleFactor_ = 1;
    int fourfoldFactor_ = 1;
    int eightfoldFactor_ = 1;
    int levelIndex_ = 0;
    int displayedLevelIndex_ = 0;
    std::optional<int> temporaryLevel_;
    bool ready_ = true;
    bool freeShots_ = false;
    bool ownCannon_ = true;
};

}  // namespace lagoon
