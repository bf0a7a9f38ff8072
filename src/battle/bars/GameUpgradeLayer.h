#pragma once

#include <vector>

#include "battle/bars/GameUpgradeLayerDelegate.h"
#include "battle/bars/LevelRewards.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// The board that greets a new level: on the left what this level brings, on the right what the next will.
/// It only shows; its delegate grants.
class GameUpgradeLayer : public Layer {
public:
    /// For the player's level, which has been raised already.
    explicit GameUpgradeLayer(GameUpgradeLayerDelegate* delegate);
    ~GameUpgradeLayer() override;
    static Ref<GameUpgradeLayer> create(GameUpgradeLayerDelegate* delegate) {
        return make<GameUpgradeLayer>(delegate);
    }

    void setDelegate(GameUpgradeLayerDelegate* delegate) { delegate_ = delegate; }
    LevelUnlock info() const { return levelReward(level_).unlock; }
    /// Queues the building, if any, that opens at this level.
    void updateBuildingUnlockData() const;

private:
    using Icons = std::vector<Ref<Node>>;

    static Icons getIconWithLevel(int level);
    static Ref<Node> createExhibit(const LevelExhibit& exhibit);
    static Ref<Node> setMultiple(int multiple);

    Ref<Sprite> addPiece(std::string_view picture, float x, float y);
    void addFrame();
    void runUnlockActions();
    void showUpgradeIconDisPlay(const Icons& current, const Icons& next);
    void placeIcons(const Icons& icons, float canvasX, bool stacked);
    void closMenuClick();

    GameUpgradeLayerDelegate* delegate_;
    int level_;
};

}  // namespace lagoon
