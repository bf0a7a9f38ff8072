/*
 * Brings a running battle into a wanted state for scripts and tests. Some helpers change the
 * game's data or layers directly, others tap as a player would, and those whose effect takes time
 * play frames until it shows. Helpers that need the scene get it from theBattle(), which throws
 * when there is none.
 */
#include "drive/BattleDriving.h"

#include <ranges>

#include "battle/bars/GameTopLayer.h"
#include "battle/bars/GameUpgradeLayer.h"
#include "battle/fish/GameFishLayer.h"
#include "data/DataManager.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

// Searches depth first from the last child back, since later children are drawn on top. Hidden
// children are skipped with all that is in them, but the visibility of the node passed in is not
// checked.
const MenuItem* frontButtonIn(const Node& node) {
    if (const auto* button = dynamic_cast<const MenuItem*>(&node)) return button;
    for (const Ref<Node>& child : node.children() | std::views::reverse) {
        if (const MenuItem* button = child->isVisible() ? frontButtonIn(*child) : nullptr) return button;
    }
    return nullptr;
}

}  // namespace

MainGameScene& theBattle() {
    if (!MainGameScene::current()) throw DriveError("there is no battle");
    return *MainGameScene::current();
}

void setPlayerLevel(int level) {
    DataManager& data = DataManager::sharedManager();
    data.user.setLevel(level);
    data.user.exp = 0;
    data.newWeapon.updataAllWeaponUnlock();
    // Without a battle only the player's data changes, so a level can be set beforehand.
    if (MainGameScene::current()) theBattle().topLayer().setLevelValue(level);
}

void earnLevel(Driver& driver) {
    const DataManager& data = DataManager::sharedManager();
    // Gains only what is missing: with 100 needed and 30 held, 70.
    theBattle().gainEXP(GameHelper::expNeededAtLevel(data.getUserLevel()) - data.getEXP());
    driver.waitUntil("the level-up board", [&] { return driver.first<GameUpgradeLayer>() != nullptr; });
}

void tapButtonIn(Driver& driver, const Node& node) {
    const MenuItem* button = frontButtonIn(node);
    if (!button) throw DriveError("there is no button to tap");
    driver.tap(*button);
}

void closeLevelUpBoard(Driver& driver) {
    driver.wait(2);
    // A weak reference, because a strong one would keep the board alive and the wait below could
    // never end.
    const WeakRef<GameUpgradeLayer> board = driver.first<GameUpgradeLayer>();
    if (board.expired()) throw DriveError("no level-up board is open");
    tapButtonIn(driver, *board.lock());
    driver.waitUntil("the end of the level-up board", [&] { return board.expired(); });
}

void calmSea(Driver& driver) {
    GameFishLayer& sea = theBattle().fishLayer();
    sea.fishDriveAway();
    sea.fishDriveAwayWithSpeed(100);
    driver.waitUntil("an empty sea", [&] { return sea.liveFish().empty(); });
}

Ref<GameFish> placeFish(FishType kind, Vec2 point) {
    postNotification(notice::kAddFish,
                     Dictionary{{"point", StringFromPoint(point)}, {"fishtype", std::to_string(kind)}});
    // This relies on the notification being handled before the post returns, and on the new fish
    // being the last in the list.
    const Ref<GameFish> fish = theBattle().fishLayer().liveFish().back();
    fish->getFishSprite()->stopAction(GameFish::kTrailActionTag);
    return fish;
}

}  // namespace lagoon
