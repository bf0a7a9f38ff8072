#pragma once

#include "battle/scene/MainGameScene.h"
#include "drive/Driver.h"

// Short cuts through the battle, for screens and tests.

namespace lagoon {

/// The running battle; throws when there is none.
MainGameScene& theBattle();

/// Puts the player on a level with no experience towards the next, as if its board had been closed long ago.
void setPlayerLevel(int level);

/// Earns exactly the experience for one level, and waits for its board.
void earnLevel(Driver& driver);

/// A real tap on the foremost button inside a node.
void tapButtonIn(Driver& driver, const Node& node);
void closeLevelUpBoard(Driver& driver);

/// Empties the sea and stops the spawning, so that only the fish that a caller adds are there.
void calmSea(Driver& driver);

/// A live fish that holds still at a point.
Ref<GameFish> placeFish(FishType kind, Vec2 point);

}  // namespace lagoon
