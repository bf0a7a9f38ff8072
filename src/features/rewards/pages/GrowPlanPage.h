#pragma once

#include <optional>

#include "features/rewards/pages/RewardPage.h"

namespace lagoon {

/// The growth plan: bought once by a VIP, it pays diamonds at a series of levels. No tab leads here.
class GrowPlanPage : public RewardPage, private ScrollViewDelegate {
public:
    static constexpr int kPrice = 2000;

    struct Handlers {
        EntryHandler claim;
        std::function<void(int planId)> buy;
        std::function<void()> recharge;
    };

    /// The list opens at `scrollOffset` if that is set, and keeps it up to date; it must outlive the page.
    GrowPlanPage(const ActivityInfo& info, std::optional<Vec2>& scrollOffset, Handlers handlers);

private:
    Ref<Node> makeHeader(const ActivityInfo& info);
    void addOffer(Node& header, int planId);
    Ref<Node> makePlanRow(const ActivityEntry& entry);
    void scrollViewDidScroll(ScrollView& view) override { scrollOffset_ = view.contentOffset(); }

    std::optional<Vec2>& scrollOffset_;
    Handlers handlers_;
};

}  // namespace lagoon
