/*
 * Holds what the next shot depends on, namely the weapon, the loaded props and the level, and has
 * the turret show it. The weapon lives in one of two static fields chosen by ownCannon_, so it is
 * read through getNewWeaponType(). Props write to loadout_ or to the score factors in applyProp(),
 * and firing takes its volley from that loadout. showBarrels() reads the weapon and the loadout,
 * so it must run after they change.
 */
#include "battle/cannon/GameCannon.h"

#include "data/DataManager.h"
#include "economy/weapons/WeaponSystemController.h"
#include "foundation/codes/Notifications.h"
#include "foundation/device/UMengParameterLoader.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

// Counted from zero, so getLevel() gives 8.
constexpr int kBasicCannonLevelIndex = 7;
constexpr int kChanceScale = 10000;

ChallengeBulletType bulletKindOf(PropType prop) {
    switch (prop) {
        case PropType::Laser: return ChallengeBulletType::Laser;
        case PropType::Ball: return ChallengeBulletType::Ball;
        case PropType::PenetratingBall: return ChallengeBulletType::PenetratingBall;
        default: return ChallengeBulletType::Ordinary;
    }
}

}  // namespace

GameCannon::GameCannon(Vec2 pivot) : turret_(make<CannonTurret>()), pivot_(pivot) {
    s_fFireInterval = UMengParameterLoader::loadFloat("cannon_fire_interval");
    fireSeconds_ = s_fFireInterval;
    observe(notice::kBadgeChangeToItem, [this] { readBadgeItems(); });
    readBadgeItems();
    // Settles the level before showWeapon(), which shows it in the tutorial.
    restoreCannonStatus();
    updateMaxAvailableLevel();
    turret_->setPosition(pivot_);
    showWeapon(getNewWeaponType());
}

// The record holds a level: -1 before the first exchange, and 0 after it.
void GameCannon::readBadgeItems() {
    const Value& level = DataManager::sharedManager().badgeChangeInfo["item_6"];
    // A missing record and a level of -1 both give 0 items, level 0 gives 1 and level 3 gives 4.
    badgeItems_ = level.isNone() ? 0 : IntValueFromString(level) + 1;
}

int GameCannon::multiple() { return DataManager::sharedManager().user.getNowMultiple(); }

bool GameCannon::canSaveFireConsume() {
    // A rate of 0.5 becomes 5000, so the draws 0 to 4999 out of 10000 count as a saving.
    return Random::below(kChanceScale) < static_cast<int>(s_fFireSaveRate * kChanceScale);
}

float GameCannon::getCannonBuletSpeedRate() const {
    return cannon_rules::bulletSpeedRate(getNewWeaponType(), s_fBulletSpeedRate);
}

void GameCannon::setBulletSpeedRate(float bonus) {
    // A bonus of 3 adds 0.3 to the base rate. Bullets take their speed from
    // getCannonBuletSpeedRate(), which does not read this field.
    displayedSpeedRate_ = cannon_rules::bulletSpeedRate(getNewWeaponType(), s_fBulletSpeedRate + bonus / 10);
}

void GameCannon::updateCannonWithPosition(Vec2 pivot) {
    pivot_ = pivot;
    turret_->setPosition(pivot);
    updateCannonDisplay();
}

// Weapons

void GameCannon::setOwnCannon(bool own) {
    ownCannon_ = own;
    updateCannonDisplay();
}

void GameCannon::loadWeapon(WeaponCode weapon, bool store) {
    GameHelper::playCannonSound(CannonSoundType::Up);
    turret_->flash();
    turret_->sparkle();

    if (weapon == WeaponCode::Basic) {
        // Holds until the display is next rebuilt outside the tutorial, which sets the index to 9.
        levelIndex_ = kBasicCannonLevelIndex;
        turret_->showBareCannon();
    } else if (!showWeapon(weapon)) {
        // Without a picture, the weapon in use and the saved one both stay as they were.
        return;
    }
    (ownCannon_ ? s_nWeaponType : s_nOpponentWeaponType) = weapon;
    showBarrels();
    if (store) WeaponSystemController::getInstance().setCurrentWeaponType(weapon);
}

bool GameCannon::showWeapon(WeaponCode weapon) {
    const std::string picture = WeaponSystemController::getWeaponImageName(weapon);
    if (picture.empty()) return false;
    // The tutorial is about raising the level, so its cannon shows that instead of its price.
    turret_->showWeapon(picture, weapon, isInTutorial() ? getLevel() : GameHelper::getCannonLevel(weapon));
    return true;
}

// Only the basic cannon has pictures for extra barrels.
void GameCannon::showBarrels() {
    const bool basic = getNewWeaponType() == WeaponCode::Basic;
    turret_->showBarrels(basic ? loadout_.extraBarrels : ChallengeCannonCopy::None);
}

void GameCannon::increaseCannonLevel() {
    GameHelper::playCannonSound(CannonSoundType::Up);
    stepWeapon(1);
}

void GameCannon::decreaseCannonLevel() {
    GameHelper::playCannonSound(CannonSoundType::Down);
    stepWeapon(-1);
}

void GameCannon::stepWeapon(int steps) {
    std::vector<WeaponCode> weapons;
    for (const Value& entry : DataManager::sharedManager().newWeapon.getUnLockWeaponArray()) {
        weapons.push_back(WeaponCode{IntValueFromString(entry["code"])});
    }
    if (weapons.empty()) return;

    // A borrowed weapon is not in the list, and stands after its end.
    const auto place = std::ranges::find(weapons, getNewWeaponType()) - weapons.begin() + steps;
    // With five weapons unlocked, a step up from place 4 gives 5 and wraps to the first, and a
    // step down from place 0 gives -1 and wraps to the last. A borrowed weapon counts as place 5,
    // so a step down reaches the last and a step up the first.
    const bool pastTheEnd = place >= std::ssize(weapons);
    loadWeapon(place < 0 ? weapons.back() : pastTheEnd ? weapons.front() : weapons[place], true);
}

// Props

std::optional<PropType> GameCannon::usingPropType() const {
    switch (loadout_.bulletKind) {
        case ChallengeBulletType::Laser: return PropType::Laser;
        case ChallengeBulletType::Ball: return PropType::Ball;
        case ChallengeBulletType::PenetratingBall: return PropType::PenetratingBall;
        default: return std::nullopt;
    }
}

void GameCannon::loadCannonProp(PropType prop) {
    // Saves the level only when none is saved yet. A second prop loaded on top would otherwise
    // save a lent level as the player's own.
    if (!s_nSavedLevelIndex) s_nSavedLevelIndex = levelIndex_;
    // Comes before the display is rebuilt, as showBarrels() reads the barrel count set here.
    applyProp(prop, true);

    if (const std::optional<int> level = cannon_rules::temporaryLevel(prop)) {
        lendLevel(*level);
    } else if (prop == PropType::Laser || prop == PropType::TwoBarrels || prop == PropType::ThreeBarrels) {
        updateCannonDisplay();
    }
}

void GameCannon::unloadCannonProp(PropType prop) {
    applyProp(prop, false);
    if (cannon_rules::temporaryLevel(prop)) takeLentLevelBack();
    updateCannonDisplay();
}

void GameCannon::applyProp(PropType prop, bool loaded) {
    const ChallengeBulletType kindBefore = loadout_.bulletKind;
    using enum PropType;
    switch (prop) {
        // These three share one field, so loading one replaces whichever was loaded before.
        case Laser:
        case Ball:
        case PenetratingBall:
            loadout_.bulletKind = loaded ? bulletKindOf(prop) : ChallengeBulletType::Ordinary;
            break;
        case TwoBarrels:
            loadout_.extraBarrels = loaded ? ChallengeCannonCopy::One : ChallengeCannonCopy::None;
            break;
        case ThreeBarrels:
            loadout_.extraBarrels = loaded ? ChallengeCannonCopy::Two : ChallengeCannonCopy::None;
            break;
        case RapidFire: loadout_.rapidFire = loaded; break;
        // The score props have a factor each, so that they multiply: double and fourfold together
        // give 8, and unloading the double leaves 4.
        case DoubleScore: doubleFactor_ = loaded ? 2 : 1; break;
        case FourfoldScore: fourfoldFactor_ = loaded ? 4 : 1; break;
        case EightfoldScore: eightfoldFactor_ = loaded ? 8 : 1; break;
        default: break;
    }
    if (loadout_.bulletKind != kindBefore || loadout_.extraBarrels != ChallengeCannonCopy::None)
        turret_->flash();
}

}  // namespace lagoon
