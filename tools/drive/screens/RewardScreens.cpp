/*
 * Puts the player's data in a state where the reward pages have something to show, then opens the
 * reward panel over the battle on a chosen tab. The common path is openPage: it writes the shared
 * DataManager, announces the change, pushes the panel and waits a second. Some screens go further
 * from there with a tap, while the uncounted panel and the online board build their own state. The
 * table at the end ties each screen name to the function that stages it, and a probe reads the
 * claimable count.
 */
#include "data/DataManager.h"
#include "drive/Registry.h"
#include "features/rewards/GetRewardController.h"
#include "features/rewards/GetRewardPanelLayer.h"
#include "features/rewards/OnlineRewards.h"
#include "foundation/codes/Notifications.h"
#include "foundation/popups/GameSubLayerManager.h"

namespace lagoon {
namespace {

using enum RewardTabType;

// The shipped plan has no rows.
constexpr std::string_view kGrowPlan = R"({"code": "0", "data": {"sid": "1", "status": "0", "list": [
    {"sub_type": "10", "status": "0", "content": [{"name": "1002", "num": "500", "type": "other"}]},
    {"sub_type": "20", "status": "-1", "content": [{"name": "1002", "num": "1500", "type": "other"}]},
    {"sub_type": "30", "status": "-1", "content": [{"name": "1002", "num": "3000", "type": "other"}]}]}})";

// A player of level 20 who has bought a little, so that every page has something to claim.
void openPage(Driver& driver, RewardTabId tab) {
    driver.showScreen("battle");
    DataManager& data = DataManager::sharedManager();
    data.user.setLevel(20);
    data.setFirstPurchaseMade(500);
    data.runActivity.levelUp();
    data.runActivity.madePurchase(2);
    data.runActivity.purchasedSpecialRight(2);
    // Only the grow plan tab gets this plan; the other pages leave the activity information alone.
    // All data is written before the notification and the push, so whatever reads it on opening
    // finds it complete.
    if (tab.type == GrowPlan) data.runActivity.saveActivityInfo(ActivityType::GrowPlan, kGrowPlan);
    postNotification(notice::kRewardNumIncrease, "levelUp");

    GameSubLayerManager::sharedManager().pushSubLayer(GameSubLayerTag::GetReward, Dictionary::none(), true);
    // The panel is looked up by type and used at once, so this has to follow the push that creates
    // it.
    driver.first<GetRewardPanelLayer>()->showRewardInfo(tab);
    driver.wait(1);
}

// The tab type is captured by value because the returned function runs long after this call has
// ended.
auto page(RewardTabType type) {
    return [type](Driver& driver) { openPage(driver, {type}); };
}

// The VIP level changes after openPage has already shown the tab, so the tab is asked for again
// before the tap. Without the second call the tap would land on the page as it was shown for the
// earlier level.
void growPlanWithoutDiamonds(Driver& driver) {
    openPage(driver, {GrowPlan});
    DataManager::sharedManager().setVipDataWithDic({{"vip_level", "2"}});
    driver.first<GetRewardPanelLayer>()->showRewardInfo({GrowPlan});
    driver.tap("publicuse_bg");
    driver.wait(1);
}

// A panel opened before anything was counted has its tabs, and their numbers come with the count.
void uncountedPanel(Driver& driver) {
    driver.showScreen("battle");
    GetRewardController::setInfo(std::vector<ActivityReplyEntry>{});
    GameSubLayerManager::sharedManager().pushSubLayer(GameSubLayerTag::GetReward, Dictionary::none(), true);
    driver.wait(1);
}

void claimedGift(Driver& driver) {
    openPage(driver, {Sign});
    driver.tap("versus_challenge_bg");
    driver.wait(1);
}

// This board is added straight to the running scene at depth 1 and does not pass through the
// sub-layer manager. It ends with a single step where the other screens wait a second.
void onlineRewardBoard(Driver& driver) {
    driver.showScreen("battle");
    const auto board = Director::shared().runningScene()->addChild(OnlineRewards::creatWithTime(60), 1);
    board->setUpDisPlay();
    OnlineRewards::showGiftWithArray(*board);
    driver.step();
}

const Screens kScreens{
    {"rewards-new-user", page(NewUserGift)},   {"rewards-first-charge", page(FirstCharge)},
    {"rewards-level-limit", page(LevelLimit)}, {"rewards-sign", page(Sign)},
    {"rewards-grow-plan", page(GrowPlan)},     {"rewards-grow-plan-short", growPlanWithoutDiamonds},
    {"rewards-charge", page(Charge)},          {"rewards-privilege", page(SpecialRight)},
    {"rewards-level", page(LevelGift)},        {"rewards-claimed", claimedGift},
    {"rewards-uncounted", uncountedPanel},     {"rewards-online-board", onlineRewardBoard},
};

// The count is read when the probe is called, so it reflects whatever the last screen left in the
// controller.
const Probes kProbes{{"claimable_rewards", [](Driver&) { return GetRewardController::getNumber(); }}};

}  // namespace
}  // namespace lagoon
