#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "features/rewards/RewardTabId.h"
#include "foundation/Prelude.h"

namespace lagoon {

/// The scrolling column of tabs at the left of the reward panel. It only reports taps: which tab is
/// highlighted, and what its badge says, is the panel's to tell.
class RewardTabList : public ScrollView {
public:
    /// `center` is the column's middle on the screen.
    RewardTabList(Vec2 center, std::function<void(RewardTabId)> onClick);

    /// Adds a tab at the bottom, unless it is there already.
    void addLabel(RewardTabId id, std::string_view caption);
    void removeLabel(RewardTabId id);
    /// From the top down.
    std::vector<RewardTabId> ids() const;

    /// Highlights a tab and scrolls it into view.
    void showLabelSurface(RewardTabId id);
    /// An empty text removes the badge.
    void setBadge(RewardTabId id, std::string_view text);
    void setEnabled(bool enabled);

private:
    struct Tab {
        RewardTabId id;
        Ref<Node> node;
        Ref<MenuItem> button;
        Ref<Node> selection;
        Ref<Label> caption;
    };

    void layOut();
    void scrollTo(const Node& tab);

    std::function<void(RewardTabId)> onClick_;
    std::vector<Tab> tabs_;
};

}  // namespace lagoon
