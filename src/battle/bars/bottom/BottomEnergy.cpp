// The right half of the bottom bar: the energy, and the choosing and arming of a super weapon.

#include "battle/bars/GameBottomLayer.h"
#include "battle/bars/bottom/EnergyGauge.h"
#include "battle/bars/bottom/SuperWeaponMenu.h"
#include "battle/bars/bottom/SuperWeaponTable.h"
#include "battle/tutorial/TutorialGameData.h"
#include "data/DataManager.h"
#include "engine/scene/ParticleSystem.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/helper/NodeShorthands.h"

namespace lagoon {
namespace {

/// Stands after the four weapons, for restoring those that were bought on another device.
constexpr SuperWeaponType kRestoreEntry{5};
constexpr int kMenuDepth = 5;

float tutorialEnergy() {
    return static_cast<float>(TutorialGameData::sharedTutorialGameData().getEnergyPoints());
}

// The restore entry is no weapon that can be bought, so it has a flag of its own to ask for.
bool isOwned(SuperWeaponType type) {
    const DataManager& data = DataManager::sharedManager();
    return type == kRestoreEntry ? data.isSuperWeaponRestored() : data.isSuperWeaponAvailable(type);
}

}  // namespace

// The order matters: the menu takes its height from the gauge's rectangle, and the first update at
// the end writes to the gauge and then refreshes the menu, so both must exist by then.
void GameBottomLayer::addEnergyControls() {
    gauge_ = bar_->addChild(make<EnergyGauge>(bar_->contentSize()));
    // `fullRect` is in the gauge's space, while `energyBarRect_` is kept in world space.
    energyBarRect_ = gauge_->toWorld().apply(gauge_->fullRect());

    SuperWeaponMenu::Handlers handlers{
        .isUsable = [this](SuperWeaponType type) { return isSuperWeaponUsable(type); },
        .choose = [this](SuperWeaponType type) { superWeaponClickWithIndex(type); },
    };
    superWeaponMenu_ = bar_->addChild(
        make<SuperWeaponMenu>(bar_->contentSize(), energyBarRect_.size.height, std::move(handlers)),
        kMenuDepth);
    updateEnergyBarWithActions(false);
}

// A weapon's number is also its price in quarters: type 3 costs three times `kEnergyPerQuarter`.
// Anything that is not a super weapon costs 0, so energy never holds it back in
// `isSuperWeaponUsable`.
int GameBottomLayer::consumeEnergyPointsByType(SuperWeaponType type) {
    return isSuperWeapon(type) ? kEnergyPerQuarter * static_cast<int>(type) : 0;
}

void GameBottomLayer::updateEnergyBarWithActions(bool animated) {
    if (trial_ || !gauge_) return;
    const float energy = isTutorial() ? tutorialEnergy() : DataManager::sharedManager().getEnergy();
    // The old energy is read before `setEnergy` replaces it, so the bar glitters only on a gain:
    // 40 to 55 flares, 55 to 40 just shrinks.
    gauge_->setEnergy(energy, animated, animated && energy > gauge_->energy());
    updateEnergyMenus();
}

// Unlike `updateEnergyBarWithActions`, this also works during a trial, shows the energy it is
// given unless a tutorial has its own, and flares on every animated change, even a fall.
void GameBottomLayer::updateTutorialEnergyBarWithActions(float energy, bool animated) {
    gauge_->setEnergy(isTutorial() ? tutorialEnergy() : energy, animated, animated);
    updateEnergyMenus();
}

// The menu

void GameBottomLayer::updateEnergyMenus() { superWeaponMenu_->refresh(); }

// Exactly the price is enough. In a tutorial only the energy counts, not ownership.
bool GameBottomLayer::isSuperWeaponUsable(SuperWeaponType type) const {
    return gauge_->energy() >= static_cast<float>(consumeEnergyPointsByType(type)) &&
           (isTutorial() || isOwned(type) || isOnTrial(type));
}

bool GameBottomLayer::isSuperWeaponMenuShown() const {
    return superWeaponMenu_ && superWeaponMenu_->isOpen();
}

Vec2 GameBottomLayer::superWeaponItemPosition(SuperWeaponType type) const {
    // The menu gives places on the bar, and callers get them shifted by the bar's origin.
    return barRect_.origin + superWeaponMenu_->itemPosition(type);
}

void GameBottomLayer::showSuperWeaponMenu(SuperWeaponType trialType) {
    if (!superWeaponMenu_ || (isTutorial() && !menuAllowed_)) return;
    // The trial type is replaced and the delegate told even when the menu is already opening. Only
    // the sound, the opening and the locks are skipped then, so they do not happen twice.
    trialType_ = trialType;
    if (delegate_) delegate_->bottomLayerEnergyBarDidClick();
    if (superWeaponMenu_->isOpening()) return;

    GameHelper::playButtonSound();
    superWeaponMenu_->open();
    if (!isTutorial()) addSuperWeaponLocks();
}

// A weapon that is not owned keeps its lock, unless it is on trial. An owned one shows a falling
// lock the first time only, and during a trial that is put off, with the flag left unset, to a
// later opening.
void GameBottomLayer::addSuperWeaponLocks() {
    DataManager& data = DataManager::sharedManager();
    float opened = 0;
    for (const SuperWeaponType type : kSuperWeapons) {
        if (!isOwned(type)) {
            if (!isOnTrial(type)) superWeaponMenu_->addLock(type);
        } else if (!trial_ && !data.isSuperWeaponLockIsDown(type)) {
            // The lock of a new weapon is seen to fall, once, and several fall one after another.
            GameHelper::lockSpriteActionWithSprite(*superWeaponMenu_->addLock(type), opened++);
            data.setSuperWeaponLockIsDown(type);
        }
    }
}

void GameBottomLayer::hideSuperWeaponMenu() {
    if (!isSuperWeaponMenuShown()) return;
    GameHelper::playButtonSound();
    superWeaponMenu_->close();
}

// The tests go from the strongest to the weakest: what is not owned leads to the shop, then the
// restore entry is handled, and energy is asked about last. A tutorial or a trial skips both
// ownership and energy. The choice is noted first, because `witchAlertLayerClick` later sells
// whatever was chosen last.
void GameBottomLayer::superWeaponClickWithIndex(SuperWeaponType type) {
    lastChosenType_ = type;
    if (!isTutorial() && !trial_ && !isOwned(type)) {
        if (delegate_) delegate_->showSuperWeaponBuyLayerWithType(type, 0);
    } else if (type > SuperWeaponType::Shark) {
        postNotification(notice::kRestoreSuperWeapon);
    } else if (isTutorial() || trial_ || isSuperWeaponUsable(type)) {
        if (delegate_) delegate_->SuperWeaponDidClickWithIndex(type);
        switchSuperWeapon(type);
    } else {
        return;  // too little energy: the menu stays for another choice
    }
    hideSuperWeaponMenu();
}

// Arming

void GameBottomLayer::switchSuperWeapon(SuperWeaponType type) {
    // A wrong type leaves the weapon armed before, its picture and the cannon as they were.
    if (!check(isSuperWeapon(type), "只有 4 种超级武器")) return;
    armedType_ = type;
    hideMultiplemenu(true);
    enableCannon(false);

    // Another weapon may be armed already, and its picture would otherwise stay under the new one.
    if (armedPicture_) armedPicture_->removeFromParent();
    const SuperWeaponInfo& weapon = superWeaponInfo(type);
    armedPicture_ =
        bar_->addChild(Sprite::create(weapon.picture), bar_->at(weapon.armedPlace.x, weapon.armedPlace.y), 1);
    if (type == SuperWeaponType::Shark) armedPicture_->setRotation(180);  // it is drawn facing down
    armedPicture_->addChild(ParticleSystemWithFile("color_circle.plist"), armedPicture_->center(), -1);
}

// Undoes the picture and the cannon lock of `switchSuperWeapon`. The multiple stays hidden, since
// the weapon may still be flying.
void GameBottomLayer::disarm() {
    armedType_ = SuperWeaponType::None;
    if (armedPicture_) std::exchange(armedPicture_, nullptr)->removeFromParent();
    enableCannon(true);
}

}  // namespace lagoon
