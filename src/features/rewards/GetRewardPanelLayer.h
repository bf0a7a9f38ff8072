#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "economy/products/BuyOptiosDelegate.h"
#include "economy/products/ProductIndex.h"
#include "features/rewards/ActivityInfo.h"
#include "features/rewards/RewardTabId.h"
#include "foundation/Prelude.h"
#include "foundation/popups/GameSubLayer.h"

namespace lagoon {

class RewardPage;
class RewardTabList;

/// The pop-up of activities: on the left a tab for each that has something to show, on the right the chosen
/// one's page. The pages only draw; every claim and purchase is made here.
class GetRewardPanelLayer : public GameSubLayer, public BuyOptiosDelegate {
public:
    /// `info` may name the tab to open on: {"type", "index"}.
    GetRewardPanelLayer(GameSubLayerTag tag, const Dictionary& info, bool record);
    ~GetRewardPanelLayer() override;
    static Ref<GetRewardPanelLayer> create(GameSubLayerTag tag, const Dictionary& info, bool record);

    /// Draws a page, whether or not a tab leads to it.
    void showRewardInfo(RewardTabId tab);
    void changeBtnStatus(bool enabled) override;
    const RewardTabList& tabs() const { return *tabs_; }

private:
    // GetRewardPanelLayer.cpp: the frame, the tabs and the replies behind them.
    void addPanel();
    void addFixedTabs();
    void addActivityTabs(std::optional<RewardTabId> toSelect);
    void addTabsOf(ActivityType activity, const ActivityInfo& info);
    void onActivityInfoGetFinished();
    void rankLabelLoc(bool resetCount, std::optional<RewardTabId> toSelect = {});
    int reShowLabelNumber(RewardTabId tab);
    void removeLabel(RewardTabId tab);
    void clearPage();
    Ref<RewardPage> makePage(RewardTabId tab);
    ActivityInfo activityInfo(ActivityType activity) const;
    void getActivityInfo(ActivityType activity);
    void refresh(ActivityType activity);
    void onCloseClick();
    void leaveFor(GameSubLayerTag next);

    // GetRewardPanelClaims.cpp: whatever changes the player's state.
    void claim(ActivityType activity, const ActivityEntry& entry);
    void onSpecialReceiveClick(const ActivityEntry& card);
    void didClaim(ActivityType activity);
    void onBuyBtnCLick(const ActivityEntry& gift);
    void onFirstChargeReceiveClick();
    void newUserGiftPurchased(const Value& purchase);
    void onSpecialRightPurchased();
    void addBuyLayer(ProductIndex product);
    void gpBuyButtonClicked(int planId);
    void growPlanPurchased(const std::string& reply);
    void closeAlertLayer();
    void showGift(const Array& items, std::string_view description);

    std::map<ActivityType, std::string> replies_;
    Ref<RewardTabList> tabs_;
    Ref<RewardPage> page_;
    std::optional<RewardTabId> shown_;
    Ref<Node> alertLayer_;
    std::optional<Vec2> growPlanScrollOffset_;  // So that the list stays where it was after a claim.
};

}  // namespace lagoon
