// GameHelper: what opens at which level, and what the player has yet to see.

#include <climits>
#include <span>

#include "data/DataManager.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

// Larger than any level a player can have in practice, so the comparison in hasReached fails.
constexpr int kNever = INT_MAX;

struct Unlock {
    int tag;
    int level;
};

// Pairs of tag and level. Level 0 is open from the start.
constexpr Unlock kBuildings[] = {{4, 7},       {5, 3},  {6, 0},  {7, kNever}, {8, 16}, {9, 1},
                                 {10, kNever}, {11, 7}, {12, 0}, {19, 6},     {34, 6}};

/// 74 to 77 are the four super weapons.
constexpr Unlock kContent[] = {{57, 1}, {58, 7},      {60, 7}, {61, kNever}, {62, 16}, {63, 1}, {64, 29},
                               {65, 1}, {66, kNever}, {67, 1}, {68, 26},     {69, 14}, {70, 1}, {71, 1},
                               {72, 1}, {73, 6},      {74, 2}, {75, 5},      {76, 9},  {77, 16}};

// A tag that is not in the table gets level 0 and so counts as open: building 13 needs 0, while
// building 4 needs 7.
int levelOf(std::span<const Unlock> table, int tag) {
    const auto found = std::ranges::find(table, tag, &Unlock::tag);
    return found == table.end() ? 0 : found->level;
}

// The levels are stored as text. Tags outside the table are absent here, where levelOf would
// answer 0.
Dictionary levelsByTag(std::span<const Unlock> table) {
    Dictionary levels;
    for (const Unlock& unlock : table) levels.set(unlock.tag, StringFromIntValue(unlock.level));
    return levels;
}

// Reaching the level is enough: what needs level 7 opens at 7, not at 8.
bool hasReached(int level) { return DataManager::sharedManager().getUserLevel() >= level; }

}  // namespace

Dictionary GameHelper::buildingUnlockLevel() { return levelsByTag(kBuildings); }
Dictionary GameHelper::contentUnlockLevel() { return levelsByTag(kContent); }
int GameHelper::levelToUnlockBuilding(int tag) { return levelOf(kBuildings, tag); }
int GameHelper::levelToUnlockContent(int tag) { return levelOf(kContent, tag); }
bool GameHelper::canUnlockBuilding(int tag) { return hasReached(levelToUnlockBuilding(tag)); }
bool GameHelper::canUnlockContent(int tag) { return hasReached(levelToUnlockContent(tag)); }

// True until the flag is consumed, as a key that was never stored reads as true. With `consume`
// the flag is cleared before it is read, so that same call already answers false. A caller that
// needs the answer must ask without `consume` first and consume afterwards.
bool isFirstDoSomething(std::string_view key, bool consume) {
    DataClassUserDefault& flags = DataManager::sharedManager().userDefault;
    if (consume) flags.setValueForKey(key, false);
    return flags.getBoolValueForKey(key, true);
}

// The flags are kept under these keys, one for each place. Changing a key would make its place
// count as new again for players who have already been there.
bool GameHelper::isFirstEnterGame(bool consume) { return isFirstDoSomething("is_first_enter_game", consume); }
bool GameHelper::isFirstExitGame(bool consume) { return isFirstDoSomething("is_first_exit_game", consume); }
bool GameHelper::isFirstEnterVIP(bool consume) { return isFirstDoSomething("is_first_enter_vip", consume); }
bool GameHelper::isFirstEnterBuy(bool consume) { return isFirstDoSomething("is_first_enter_buy", consume); }
bool GameHelper::isFirstEnterWeapon(bool consume) {
    return isFirstDoSomething("is_first_enter_weapon", consume);
}
bool GameHelper::isFirstEnterSettingLayer(bool consume) {
    return isFirstDoSomething("is_first_enter_setting", consume);
}
bool GameHelper::isFirstEnterBackgroundChange(bool consume) {
    return isFirstDoSomething("is_first_enter_background_change", consume);
}

}  // namespace lagoon
