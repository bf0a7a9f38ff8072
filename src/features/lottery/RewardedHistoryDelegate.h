#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The owner of a list of received prizes.
class RewardedHistoryDelegate {
public:
    /// Gets back whatever the list was given with `setLayerInfo`.
    virtual void rewardedHistoryLayerDidClose(const Dictionary& layerInfo) = 0;

protected:
    ~RewardedHistoryDelegate() = default;
};

}  // namespace lagoon
