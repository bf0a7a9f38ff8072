#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// A count on a red pill that is as wide as its digits need, centred on its position.
class KvBadgeNumber : public Sprite {
public:
    explicit KvBadgeNumber(int count);
    static Ref<KvBadgeNumber> createWithCount(int count) { return make<KvBadgeNumber>(count); }

    void updateBadgeNumber(int count);
    /// The pill's size; the node's own is zero.
    Size getContentSize() const { return pill_->contentSize(); }

private:
    Ref<NineSlice> pill_;
    Ref<CharMapLabel> digits_;
};

}  // namespace lagoon
