/*
 * Carries out what the player taps for on the reward panel: claiming rewards, buying gifts and
 * collecting what a purchase has earned. A claim goes to HttpManager; its reply is checked, the
 * reward is granted by free functions that need no panel, and a guarded callback then brings the
 * panel up to date. After a change, the activity's reply is fetched or rewritten, a notice moves
 * the global count, and the tab's badge and page follow. Purchases paid in diamonds compare the
 * balance with the price before anything is charged.
 */
#include "data/DataManager.h"
#include "data/gifts/GiftItem.h"
#include "economy/products/BuyOptionsLayer.h"
#include "economy/products/PurchaseManager.h"
#include "features/missions/DailyMission.h"
#include "features/rewards/AwardsLayer.h"
#include "features/rewards/GetRewardController.h"
#include "features/rewards/GetRewardPanelLayer.h"
#include "features/rewards/pages/GrowPlanPage.h"
#include "features/rewards/pages/SpecialRightPage.h"
#include "foundation/codes/Notifications.h"
#include "foundation/dialogs/UICustomLayerBuilder.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/text/JsonParser.h"
#include "foundation/text/ValueText.h"
#include "net/HttpManager.h"
#include "platform/Analytics.h"

namespace lagoon {
namespace {

constexpr int kAlertDepth = 100;
constexpr int kGiftDepth = 101;
constexpr std::string_view kPaidInDiamonds = "jewel";
constexpr std::string_view kCostReason = "addActivityRewardCost";
constexpr int kFirstChargeFactor = 2;

// The sign of the price carries through: 30 lowers the balance by 30 and is logged with true and
// 30, while -30 raises it by 30 and is logged with false and 30. The balance is not compared with
// the price here; onBuyBtnCLick and gpBuyButtonClicked do that before they come this far.
void spendDiamonds(int price, std::string_view reason) {
    DataManager& data = DataManager::sharedManager();
    data.offsetUserDiamonds(-price);
    data.user.addDiamondUsage(price > 0, std::abs(price), reason);
    GameHelper::postUpdateDiamondNote();
}

// One call is one step of the daily mission, however many gifts the array holds. onBuyBtnCLick
// saves its gift directly, so buying a limited gift takes no step here.
void grant(const Array& gifts, std::string_view reason) {
    GameHelper::saveGiftData(gifts, reason);
    DailyMission::getInstance().dailyMissionMadeProgress(DailyMission::MissionType::GetReward, 1);
}

// The prompt goes to the shared AwardsLayer instead of the panel, so granting does not depend on
// the panel still being there when the reply comes.
void grantAndQueuePrompt(const Array& gifts, std::string_view reason) {
    grant(gifts, reason);
    AwardsLayer::sharedLayer()->showGiftWithArray(gifts, nullptr, GameHelper::getStringByKey("allready_get"),
                                                  true);
}

void addReward(const Dictionary& data) {
    // A claimed reward may itself have a price in diamonds; with any other pay_type nothing is
    // charged here.
    if (data["pay_type"].text() == kPaidInDiamonds)
        spendDiamonds(IntValueFromString(data["price"]), kCostReason);
    grantAndQueuePrompt(data["content"].array(), "addActivityReward");
}

// The empty reply means that there was nothing to claim, which needs no message.
bool acceptClaim(const std::string& reply) {
    if (reply.empty()) return false;
    if (ServerReply(reply).reportsNoError()) return true;
    GameHelper::showMessage("server error!");
    return false;
}

void reportClaim(ActivityType activity, const ActivityEntry& entry) {
    if (activity == ActivityType::LevelGift) {
        platform::Analytics::event("level_rewarde", formatText("%d级礼包", entry.number("sub_type")));
    } else {
        platform::Analytics::event("sing_in_gift",
                                   GameHelper::formatStringByKey("sign_label", entry.index + 1));
    }
}

// The caller has checked that the list has such an entry.
std::string withStatus(const std::string& reply, int index, ActivityStatus status) {
    const ActivityInfo info(reply);
    // The entry's fields must share their storage with the root, or the new status would be
    // missing from the text written below. If the root cannot be written, the old reply is kept
    // unchanged.
    info.entries()[index].fields.set("status", StringFromIntValue(static_cast<int>(status)));
    return JsonParser::stringFromInfo(info.root()).value_or(reply);
}

}  // namespace

void GetRewardPanelLayer::claim(ActivityType activity, const ActivityEntry& entry) {
    GameHelper::playButtonSound();
    // Only this last step touches the panel, so only it is guarded. A reply that arrives after the
    // panel has gone still grants the reward and merely skips the redraw.
    const auto didClaimIfOpen = guard([this, activity] { didClaim(activity); });
    // The callback holds its own copy of the entry, because the caller's may belong to a page that
    // is replaced before the reply is handled.
    HttpManager::sharedManager().receiveGift(activityName(activity), entry.subType(),
                                             [=](const std::string& reply) {
                                                 if (!reply.empty()) reportClaim(activity, entry);
                                                 if (!acceptClaim(reply)) return;
                                                 addReward(ServerReply(reply).data());
                                                 didClaimIfOpen();
                                             });
}

void GetRewardPanelLayer::onSpecialReceiveClick(const ActivityEntry& card) {
    GameHelper::playButtonSound();
    // A card that cannot be claimed is either collected already or not bought yet, and the status
    // decides which of the two messages is shown.
    if (!card.isClaimable()) {
        const bool bought = card.status == ActivityStatus::Received;
        GameHelper::showMessage(
            GameHelper::getStringByKey(bought ? "special_right_received" : "buy_sprcial_right_first"));
        return;
    }
    // The amount comes from the card's product and is fixed before the request; the reply only
    // decides whether it is granted.
    const int diamonds = PurchaseManager::sharedManager().getProductCount(SpecialRightPage::productOf(card));
    const auto didClaimIfOpen = guard([this] { didClaim(ActivityType::SpecialRight); });
    HttpManager::sharedManager().receiveSpecialRightGift(card.subType(), [=](const std::string& reply) {
        if (!acceptClaim(reply)) return;
        grantAndQueuePrompt(giftList({GiftItem::diamonds(diamonds)}), "specialRight");
        didClaimIfOpen();
    });
}

void GetRewardPanelLayer::didClaim(ActivityType activity) {
    // The fresh reply is stored before the notice goes out, so whoever hears the notice finds the
    // cache already up to date.
    refresh(activity);
    postNotification(notice::kRewardNumDecrease, activityName(activity));
}

void GetRewardPanelLayer::onBuyBtnCLick(const ActivityEntry& gift) {
    GameHelper::playButtonSound();
    if (gift.fields["pay_type"].text() != kPaidInDiamonds) return;
    DataManager& data = DataManager::sharedManager();
    const int price = gift.number("price");
    // A balance equal to the price is enough: with a price of 50, 50 diamonds buy the gift and 49
    // lead to the shop, which closes this panel.
    if (data.getUserDiamonds() < price) {
        leaveFor(GameSubLayerTag::PropShop);
        return;
    }

    spendDiamonds(price, kCostReason);
    GameHelper::saveGiftData(gift.content());
    showGift(gift.content(), GameHelper::isChinese() ? "获得了：" : "You got：");

    // No server reply follows this purchase, so the stored text is edited by hand and written to
    // the record. The controller's cache gets it when the panel closes.
    std::string& reply = replies_[ActivityType::LevelLimit];
    reply = withStatus(reply, gift.index, ActivityStatus::Received);
    data.runActivity.saveActivityInfo(ActivityType::LevelLimit, reply);
    data.saveGameData();
    // This takes the page down and counts afresh, so it comes last, after the final use of the
    // gift.
    removeLabel({RewardTabType::LevelLimit, gift.index});
}

void GetRewardPanelLayer::onFirstChargeReceiveClick() {
    if (!GetRewardController::isFirstPurchaseGiftWaiting()) return;
    DataManager& data = DataManager::sharedManager();
    // Marked as collected before anything is granted, so that a second tap is stopped by the check
    // above.
    data.setIsReceiveFirstPurchaseGift(true);

    // The gift is twice the first purchase, in the same currency: a first purchase of 60 diamonds
    // gives 120 diamonds, and one of 60 coins gives 120 coins.
    const int amount = kFirstChargeFactor * data.getFirstPurchaseMade();
    const Array gifts =
        giftList({data.getFirstPurchaseisDiamond() ? GiftItem::diamonds(amount) : GiftItem::coins(amount)});
    grant(gifts, "purchase_reward");
    showGift(gifts, GameHelper::getStringByKey("allready_get"));

    postNotification(notice::kRewardNumDecrease);
    removeLabel({RewardTabType::FirstCharge});
}

void GetRewardPanelLayer::addBuyLayer(ProductIndex product) {
    GameHelper::playButtonSound();
    if (const auto buyLayer = BuyOptionsLayer::create(product)) addChild(buyLayer);
}

void GetRewardPanelLayer::newUserGiftPurchased(const Value& purchase) {
    // The tab goes away below, so there is nothing left to listen for.
    stopObserving(notice::kNewUserGiftPurchased);
    showGift(purchase["purchase"].array(), GameHelper::getStringByKey("allready_get"));
    removeLabel({RewardTabType::NewUserGift});
}

void GetRewardPanelLayer::onSpecialRightPurchased() {
    refresh(ActivityType::SpecialRight);
    postNotification(notice::kRewardNumIncrease, activityName(ActivityType::SpecialRight));
}

void GetRewardPanelLayer::gpBuyButtonClicked(int planId) {
    GameHelper::playButtonSound();
    // Being short of diamonds opens a dialog here instead of going straight to the shop;
    // confirming leads there and cancelling returns to the panel.
    if (DataManager::sharedManager().getUserDiamonds() < GrowPlanPage::kPrice) {
        alertLayer_ = addChild(UICustomLayerBuilder::alertLayerForCoins(
                                   GameHelper::getStringByKey("no_enough_diamonds"), false,
                                   [this] { leaveFor(GameSubLayerTag::PropShop); },
                                   [this] { closeAlertLayer(); }, nullptr, UICustomLayerType::Confirm),
                               kAlertDepth);
        return;
    }
    // Keeps a second tap from ordering the plan twice while the reply is awaited. The page drawn
    // after a successful purchase comes with new buttons.
    page_->setButtonsEnabled(false);
    HttpManager::sharedManager().purchaseActivityReward(
        planId, 1, "rmb", guard([this](const std::string& reply) { growPlanPurchased(reply); }));
}

void GetRewardPanelLayer::growPlanPurchased(const std::string& reply) {
    const ActivityInfo result(reply);
    if (!result.isLegal()) return;
    if (result.number("success") == 0) {
        GameHelper::showMessage(GameHelper::getStringByKey("can_not_participation"));
        return;
    }
    // The diamonds are charged only now, once the reply has confirmed the purchase; the two
    // returns above leave the balance alone.
    spendDiamonds(GrowPlanPage::kPrice, "buyGrowPlan");
    postNotification(notice::kRewardNumIncrease, activityName(ActivityType::GrowPlan));
    refresh(ActivityType::GrowPlan);
}

void GetRewardPanelLayer::closeAlertLayer() {
    GameHelper::playButtonSound();
    // The member is emptied before the dialog is removed, so it never points to a dialog that has
    // left the panel.
    std::exchange(alertLayer_, nullptr)->removeFromParent();
    changeBtnStatus(true);
}

void GetRewardPanelLayer::showGift(const Array& items, std::string_view description) {
    addChild(GameHelper::showGiftWithArrary(items, nullptr, description, true), kGiftDepth);
}

}  // namespace lagoon
