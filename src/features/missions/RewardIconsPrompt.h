#pragma once

#include "foundation/Prelude.h"
#include "foundation/widgets/MaskLayer.h"

namespace lagoon {

/// A board over the daily missions that shows the buttons which lead to rewards. It removes itself.
class RewardIconsPrompt : public MaskLayer {
public:
    RewardIconsPrompt();

private:
    void closeRewardIcons();
};

}  // namespace lagoon
