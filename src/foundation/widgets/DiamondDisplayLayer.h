#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The diamond counter that hangs at the top left of the lottery and the wheel, and follows the wallet.
class DiamondDisplayLayer : public Layer {
public:
    explicit DiamondDisplayLayer(int diamonds);
    static Ref<DiamondDisplayLayer> createDiamondLayerWithDiamond(int diamonds) {
        return make<DiamondDisplayLayer>(diamonds);
    }
};

}  // namespace lagoon
