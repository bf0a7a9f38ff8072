#pragma once

namespace lagoon {

class GameUpgradeLayer;

/// Hears from the level-up board.
class GameUpgradeLayerDelegate {
public:
    virtual ~GameUpgradeLayerDelegate() = default;

    /// The close button was pressed. The delegate grants the rewards and removes the board.
    virtual void gameUpgradeLayerDidFinish(GameUpgradeLayer& board) = 0;
};

}  // namespace lagoon
