#pragma once

#include "economy/products/ProductIndex.h"
#include "features/rewards/pages/RewardPage.h"

namespace lagoon {

/// The three privilege cards. Each is bought for money, and then pays diamonds once a day for thirty days.
class SpecialRightPage : public RewardPage {
public:
    SpecialRightPage(const ActivityInfo& info, EntryHandler onReceive,
                     std::function<void(ProductIndex)> onBuy);

    /// The product that sells a card, and whose count is its daily diamonds.
    static ProductIndex productOf(const ActivityEntry& card);

private:
    Ref<Node> makeCardRow(const ActivityEntry& card);
    void addButtons(Node& row, const ActivityEntry& card);

    EntryHandler onReceive_;
    std::function<void(ProductIndex)> onBuy_;
};

}  // namespace lagoon
