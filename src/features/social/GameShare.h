#pragma once

#include "foundation/popups/GameSubLayer.h"

namespace lagoon {

/// Where a friend can get the game: a row of tiles, one for each platform, with the codes to scan.
class GameShare : public GameSubLayer {
public:
    GameShare(GameSubLayerTag tag, Dictionary info, bool record);
    static Ref<GameShare> create(GameSubLayerTag tag, Dictionary info, bool record) {
        return make<GameShare>(tag, std::move(info), record);
    }

    void closeGameShare();

private:
    void setUpDisPlay();
    /// The row of tiles.
    void setDimension();
};

}  // namespace lagoon
