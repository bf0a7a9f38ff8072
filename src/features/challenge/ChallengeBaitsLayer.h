#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

class BaitController;
class GameFishLayer;

/// The layer on which a challenge's baits are shown; its BaitController does the work. Until it is set up
/// it shows and calls nothing.
class ChallengeBaitsLayer : public Layer {
public:
    ChallengeBaitsLayer();

    /// The fish layer must outlive this one.
    void setupWithFishLayer(GameFishLayer& fishLayer);
    bool addBaitReadyForUsing(int code, int count, bool hidden);
    void takeAllBaitsEffective(bool hidden);
    void gameOver();

private:
    Ref<BaitController> controller_;
};

}  // namespace lagoon
