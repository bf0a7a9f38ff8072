#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

// Of the foundation.

// Of the player's data and identity.

// Of the battle.

// Of the economy.

/// The small services that every screen uses. This is a facade: each group of operations is one source file,
/// in the folder of the area that it serves.
class GameHelper {
public:
    static GameHelper& sharedHelper();

    // ---- The foundation

    // ---- Gifts (data)

    // ---- The social service (data)

    // ---- Fish, odds and geometry (battle)

    // ---- Purchase prompts (economy)

private:
    friend class Immortal<GameHelper>;
    GameHelper();
};

}  // namespace lagoon
