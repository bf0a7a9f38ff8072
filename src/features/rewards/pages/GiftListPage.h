#pragma once

#include "features/rewards/pages/RewardPage.h"

namespace lagoon {

/// The page of the sign-in, the level gifts or the accumulated charge: a row for each gift that has not been
/// claimed, with what it holds, what earns it and a button.
class GiftListPage : public RewardPage {
public:
    GiftListPage(ActivityType activity, const ActivityInfo& info, EntryHandler onClaim);

private:
    Ref<Node> makeGiftRow(const ActivityEntry& entry);
    Ref<Node> makeCondition(const ActivityEntry& entry) const;
    void addSignHeader(int daysSigned);

    ActivityType activity_;
    EntryHandler onClaim_;
};

}  // namespace lagoon
