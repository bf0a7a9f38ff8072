// The cannon's level. In the battle the weapon has taken over what the level once decided, so every rebuild
// of the display settles it at 10; only the tutorial's cannon keeps the level that it is given.

#include "battle/cannon/GameCannon.h"
#include "data/DataManager.h"

namespace lagoon {
namespace {
constexpr int kTopLevel = 40;
constexpr int kSettledLevelIndex = 9;
}  // namespace

bool GameCannon::isInTutorial() { return DataManager::sharedManager().tutorial.isInGame(); }

// The highest level at which the coins would pay for a shot.
int GameCannon::maxLevel() {
    if (multiple() <= 0) return kTopLevel;
    const long coins = isInTutorial() ? s_nMaxAvailableLevel : DataManager::sharedManager().getUserCoins();
    return static_cast<int>(std::clamp<long>(coins / multiple(), 1, kTopLevel));
}

void GameCannon::restoreCannonStatus() {
    DataManager& data = DataManager::sharedManager();
    if (isInTutorial() || !data.isFinishedTutorial()) {
        levelIndex_ = 0;
    } else if (data.isCannonUnused()) {
        data.setCannonUsed();
        levelIndex_ = std::min(s_nMaxAvailableLevel, maxLevel()) - 1;
        data.setCannonLastUsedLevelIndex(levelIndex_);
    } else {
        levelIndex_ = data.getCannonLastUsedLevelIndex();
    }
    displayedLevelIndex_ = levelIndex_;
}

void GameCannon::updateCannonDisplay() {
    if (!isInTutorial()) levelIndex_ = kSettledLevelIndex;
    if (std::exchange(displayedLevelIndex_, levelIndex_) != levelIndex_) turret_->flash();
    showWeapon(getNewWeaponType());
    showBarrels();
}

void GameCannon::setMaxCannonLevel(int level) {
    levelIndex_ = level - 1;
    s_nLastChosenLevel = level;
    if (!isInTutorial()) DataManager::sharedManager().setCannonLastUsedLevelIndex(levelIndex_);
    updateCannonDisplay();
}

void GameCannon::tryToRestoreUpgradedLevel() {
    levelIndex_ = std::min(temporaryLevel_.value_or(s_nLastChosenLevel), maxLevel()) - 1;
    updateCannonDisplay();
}

void GameCannon::stepTutorialLevel(int steps) {
    setMaxCannonLevel(std::clamp(getLevel() + steps, 1, s_nMaxAvailableLevel));
}

void GameCannon::resetCannonLevel() {
    if (isInTutorial()) setMaxCannonLevel(1);
}

void GameCannon::lendLevel(int level) {
    temporaryLevel_ = level;
    levelIndex_ = level - 1;
    updateCannonDisplay();
}

void GameCannon::takeLentLevelBack() {
    temporaryLevel_.reset();
    levelIndex_ = std::exchange(s_nSavedLevelIndex, std::nullopt).value_or(levelIndex_);
    updateMaxAvailableLevel();
}

}  // namespace lagoon
