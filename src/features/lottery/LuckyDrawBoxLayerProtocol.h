#pragma once

#include "features/lottery/LuckyBoxCloseInfo.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// The owner of a lottery panel.
class LuckyDrawBoxLayerProtocol {
public:
    /// `closeInfo` has the keys of LuckyBoxCloseInfo. The prizes still wait in the lucky-draw record's
    /// holder.
    virtual void luckyDrawBoxLayerDidClose(const Dictionary& closeInfo) = 0;
    virtual void clickBuyDiamond() = 0;
    virtual void clickBuyCoin() = 0;

protected:
    ~LuckyDrawBoxLayerProtocol() = default;
};

}  // namespace lagoon
