/*
 * Builds the reward panel and keeps its tabs, badges and page in step with the activities'
 * replies. The constructor makes the frame first, then the tabs, and ends by counting the badges
 * and drawing a page, since each step uses what the one before has made. The texts in replies_ are
 * what badges and pages are drawn from; getActivityInfo renews them together with the controller's
 * cache. Changes come back through refresh when one activity has a new reply, or through
 * rankLabelLoc when the set of tabs or the total may have changed.
 */
#include "features/rewards/GetRewardPanelLayer.h"

#include <algorithm>
#include <array>

#include "data/DataManager.h"
#include "features/rewards/GetRewardController.h"
#include "features/rewards/RewardTabList.h"
#include "features/rewards/Trimmings.h"
#include "features/rewards/pages/GiftListPage.h"
#include "features/rewards/pages/GrowPlanPage.h"
#include "features/rewards/pages/LevelLimitedPage.h"
#include "features/rewards/pages/PurchaseGiftPages.h"
#include "features/rewards/pages/SpecialRightPage.h"
#include "foundation/codes/Notifications.h"
#include "foundation/device/AndroidReturnController.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/helper/NodeShorthands.h"
#include "foundation/popups/GameSubLayerManager.h"
#include "foundation/text/ValueText.h"
#include "net/HttpManager.h"

namespace lagoon {
namespace {

using enum RewardTabType;

constexpr int kCloseDepth = 2;
constexpr Size kBoardSize{459, 292};
constexpr Size kTabColumnSize{70.5f, 260};

// By tab type. The growth plan has no tab.
constexpr std::array<std::string_view, 8> kCaptionKeys{
    "newcomer_gift",      "first_recharge",   "level_limit_gift", "sign_gift", "",
    "accumulative_title", "prerogative_card", "level_gift"};

// The limited gifts share one caption with the level filled in: the gift at place 2 is captioned
// with level 30.
std::string captionOf(RewardTabId tab) {
    const std::string_view key = kCaptionKeys[static_cast<int>(tab.type)];
    return tab.type == LevelLimit ? GameHelper::formatStringByKey(key, levelOfLimitedGift(tab.index))
                                  : GameHelper::getStringByKey(key);
}

// The type is not checked here. A number that matches no tab is simply not found by rankLabelLoc,
// which then opens the first one.
std::optional<RewardTabId> tabNamedBy(const Dictionary& info) {
    if (!info.contains("type")) return std::nullopt;
    return RewardTabId{static_cast<RewardTabType>(IntValueFromString(info["type"])),
                       IntValueFromString(info["index"])};
}

}  // namespace

GetRewardPanelLayer::GetRewardPanelLayer(GameSubLayerTag tag, const Dictionary& info, bool record)
    : GameSubLayer(tag, info, record) {
    GameHelper::addFrameCacheWithNames({"home_menu", "prop_use0"});
    // This creates tabs_, which the next two calls fill. Their order is also the order of the
    // tabs, so the fixed ones stand above the activities.
    addPanel();
    addFixedTabs();
    addActivityTabs(tabNamedBy(info));

    observe(notice::kSpecialRightPurchased, [this] { onSpecialRightPurchased(); });
    // Whatever is bought from here also counts towards the accumulated charge.
    observe(notice::kFinishPurchaseMade, [this] { refresh(ActivityType::Charge); });

    // The wait lets the battle dim, or the last pop-up leave, first.
    setPosition({GameHelper::getReferencePoint(ReferencePointType::RightMiddle).x, 0});
    after(kSlideSeconds, [this] { show(); });
    after(2 * kSlideSeconds, [] {
        // About half of the openings show this ad; the banner is shown each time and is taken down
        // by the destructor.
        if (Random::below(2) == 1) GameHelper::showGameNoActionAd();
        GameHelper::showBannerAtBuyLayer();
    });
}

GetRewardPanelLayer::~GetRewardPanelLayer() { GameHelper::destroyBannerAd(); }

Ref<GetRewardPanelLayer> GetRewardPanelLayer::create(GameSubLayerTag tag, const Dictionary& info,
                                                     bool record) {
    return make<GetRewardPanelLayer>(tag, info, record);
}

void GetRewardPanelLayer::addPanel() {
    addChild(NineSlice::createWithCenter("versus_bg.png", {68, 86, 77, 77}, kBoardSize),
             GameHelper::getCenter() + Vec2{0, -20});
    addChild(makeTitlePlate(), GameHelper::myPos(480, -10))->setAnchor(anchor::kTop);
    addSprite(GameHelper::localize("yunying_rec.png"), 480, 34, 1, 0, *this);

    const Rect column = Rect::around(GameHelper::myPos(140, 362), kTabColumnSize);
    addChild(make<ColorLayer>(Color{60, 18, 4}, 192, column.size), column.origin);
    // Three chain pieces cover the column from top to bottom. Each is stretched to a third of its
    // height, about 86.7 of 260, and centred at 5/6, 1/2 and 1/6 of it.
    for (int piece = 0; piece < 3; ++piece) {
        const auto chain = addChild(Sprite::create("pause_chain_s.png"), column.at(0.5f, (2.5f - piece) / 3));
        chain->setScaleY(column.size.height / 3 / chain->height());
    }
    tabs_ = addChild(make<RewardTabList>(column.center(), [this](RewardTabId tab) {
        GameHelper::playButtonSound();
        showRewardInfo(tab);
    }));

    const MenuItem::Handler onClose = [this] { onCloseClick(); };
    const auto close = GameHelper::menuItemWithSprite(
        Sprite::create("top_close.png"), Sprite::create("top_close_cli.png"), nullptr, onClose, 2, 2, false);
    addButton(*this, close, GameHelper::myPos(778, 71), kCloseDepth);
    // The back key runs the same handler as the close button, and that handler takes the entry off
    // again.
    AndroidReturnController::sharedController().push(this, close.get(), onClose);
}

void GetRewardPanelLayer::addFixedTabs() {
    const DataManager& data = DataManager::sharedManager();
    // The tab stays through both stages, before the first purchase and while its gift waits, and
    // is left out once the gift has been collected.
    if (data.getFirstPurchaseMade() == 0 || !data.getIsReceiveFirstPurchaseGift()) {
        tabs_->addLabel({FirstCharge}, captionOf({FirstCharge}));
        // The tab is there already; the purchase only changes its badge and the total, so a
        // recount is enough.
        observe(notice::kFirstPurchaseMade, [this] { rankLabelLoc(true); });
    }
    if (!data.getIsPurchaseNewUserGift()) {
        tabs_->addLabel({NewUserGift}, captionOf({NewUserGift}));
        observe(notice::kNewUserGiftPurchased,
                [this](const Value& purchase) { newUserGiftPurchased(purchase); });
    }
}

void GetRewardPanelLayer::addActivityTabs(std::optional<RewardTabId> toSelect) {
    DataManager& data = DataManager::sharedManager();
    // An empty cache means that no full count has been made yet, which decides below how
    // activities without a cached reply are treated.
    const bool counted = !GetRewardController::getInfo().empty();
    for (ActivityType activity : kActivities) {
        // The cache may be older than a level-up or an expiry; the record never is.
        const std::string reply = data.runActivity.getActivityInfo(activity);
        // setInfo fails when the cache has no entry for the activity. After a count, such an
        // activity gets no tab. Before one, it gets its tab from the record alone, and replies_
        // stays without it until the count finishes or its page is opened.
        if (GetRewardController::setInfo(activity, reply)) {
            replies_[activity] = reply;
        } else if (counted) {
            continue;
        }
        addTabsOf(activity, ActivityInfo(reply));
    }
    data.saveGameData();

    // Without a count the badges are drawn from missing replies, so their sum must not overwrite
    // the controller's number.
    rankLabelLoc(counted, toSelect);
    if (!counted) observe(notice::kActivityInfoGetFinished, [this] { onActivityInfoGetFinished(); });
}

void GetRewardPanelLayer::addTabsOf(ActivityType activity, const ActivityInfo& info) {
    const RewardTabType type = tabTypeOf(activity);
    // The growth plan is reached without a tab, through showRewardInfo.
    if (!info.isLegal() || type == GrowPlan) return;
    if (type != LevelLimit) {
        tabs_->addLabel({type}, captionOf({type}));
        return;
    }
    // Each limited gift that is open has a tab of its own: if those at places 0 and 2 are
    // claimable, the tabs for levels 10 and 30 appear.
    for (const ActivityEntry& gift : info.entries()) {
        if (gift.isClaimable()) tabs_->addLabel({type, gift.index}, captionOf({type, gift.index}));
    }
}

// Runs once, for a panel opened before the first count. Only the badges are redrawn: the tabs and
// the page stay, and the controller has set its own number.
void GetRewardPanelLayer::onActivityInfoGetFinished() {
    stopObserving(notice::kActivityInfoGetFinished);
    for (const ActivityReplyEntry& cached : GetRewardController::getInfo())
        replies_[cached.index] = cached.data;
    for (RewardTabId tab : tabs_->ids()) reShowLabelNumber(tab);
}

// Redraws the badges, optionally publishes their sum, and draws a page anew. With one sign gift to
// claim, two limited gifts and a waiting first purchase gift, the sum is 1 + 2 + 1 = 4.
void GetRewardPanelLayer::rankLabelLoc(bool resetCount, std::optional<RewardTabId> toSelect) {
    const std::vector<RewardTabId> ids = tabs_->ids();
    int claimable = 0;
    for (RewardTabId tab : ids) claimable += reShowLabelNumber(tab);
    if (resetCount) {
        GetRewardController::setNumber(claimable);
        postNotification(notice::kReshowGetRewardNumber);
    }

    clearPage();
    // With the last tab gone the panel stays open without a page, so page_ may be null from here
    // on.
    if (ids.empty()) return;
    // An empty toSelect equals none of the ids and so falls back to the first tab. Drawing may
    // find that a limited gift has run out and come back here through removeLabel, but with a tab
    // fewer each time, so this ends.
    showRewardInfo(std::ranges::count(ids, toSelect) > 0 ? *toSelect : ids.front());
}

// Answers how many rewards the badge stands for.
int GetRewardPanelLayer::reShowLabelNumber(RewardTabId tab) {
    if (tab.type == LevelLimit) {
        tabs_->setBadge(tab, "New");
        return 1;
    }
    // The new user gift has no activity behind it, so its count is taken from an empty
    // ActivityInfo. For a page without a tab, such as the growth plan, setBadge does nothing and
    // only the number is returned.
    const int count = tab.type == FirstCharge ? GetRewardController::isFirstPurchaseGiftWaiting()
                                              : activityInfo(activityOf(tab.type)).claimableCount();
    tabs_->setBadge(tab, count > 0 ? std::to_string(count) : "");
    return count;
}

void GetRewardPanelLayer::removeLabel(RewardTabId tab) {
    tabs_->removeLabel(tab);
    rankLabelLoc(true);
}

void GetRewardPanelLayer::showRewardInfo(RewardTabId tab) {
    const ActivityType activity = activityOf(tab.type);
    // A missing or unreadable reply is fetched on the spot. The call fills replies_ before it
    // returns, so the code below can already draw from it.
    if (activity != ActivityType::None && !activityInfo(activity).isLegal()) getActivityInfo(activity);

    // Checked before the old page is cleared and before makePage, which indexes the gift list
    // without a check of its own.
    if (tab.type == LevelLimit && !LevelLimitedPage::isOpen(activityInfo(activity), tab.index)) {
        removeLabel(tab);  // It ran out while another page was showing.
        return;
    }
    // Redrawing the same page keeps the scroll offset and moving to another drops it. This has to
    // precede clearPage, which forgets what was shown.
    if (shown_ != tab) growPlanScrollOffset_.reset();
    clearPage();
    tabs_->showLabelSurface(tab);
    shown_ = tab;
    page_ = addChild(makePage(tab));
}

void GetRewardPanelLayer::clearPage() {
    if (page_) std::exchange(page_, nullptr)->removeFromParent();
    shown_.reset();
}

Ref<RewardPage> GetRewardPanelLayer::makePage(RewardTabId tab) {
    const ActivityType activity = activityOf(tab.type);
    const ActivityInfo info = activityInfo(activity);
    // Handed to the pages whose rewards are claimed from the server by activity and entry. The
    // limited gifts and the privilege cards have handlers of their own.
    const auto onClaim = [this, activity](const ActivityEntry& entry) { claim(activity, entry); };

    switch (tab.type) {
        case NewUserGift: return make<NewUserGiftPage>([this] { addBuyLayer(product::kNewPlayerGift); });
        case FirstCharge:
            return make<FirstChargePage>([this] { leaveFor(GameSubLayerTag::PropShop); },
                                         [this] { onFirstChargeReceiveClick(); });
        case LevelLimit:
            return make<LevelLimitedPage>(
                info.entries()[tab.index], [this](const ActivityEntry& gift) { onBuyBtnCLick(gift); },
                [this, tab] { removeLabel(tab); });
        case GrowPlan:
            return make<GrowPlanPage>(
                info, growPlanScrollOffset_,
                GrowPlanPage::Handlers{.claim = onClaim,
                                       .buy = [this](int planId) { gpBuyButtonClicked(planId); },
                                       .recharge = [this] { leaveFor(GameSubLayerTag::Vip); }});
        case SpecialRight:
            return make<SpecialRightPage>(
                info, [this](const ActivityEntry& card) { onSpecialReceiveClick(card); },
                [this](ProductIndex card) { addBuyLayer(card); });
        // Sign, Charge and LevelGift share this page and differ only in the activity and its
        // reply.
        default: return make<GiftListPage>(activity, info, onClaim);
    }
}

// Parses the stored text on each call, so the result reflects the latest reply. An activity
// without one gives an empty ActivityInfo instead of an error.
ActivityInfo GetRewardPanelLayer::activityInfo(ActivityType activity) const {
    const auto reply = replies_.find(activity);
    return reply == replies_.end() ? ActivityInfo() : ActivityInfo(reply->second);
}

// Activities are kept on the device, so the reply has come when this returns.
void GetRewardPanelLayer::getActivityInfo(ActivityType activity) {
    HttpManager::sharedManager().getActivityInfo(activityName(activity),
                                                 guard([this, activity](const std::string& reply) {
                                                     // The panel's copy and the controller's cache are
                                                     // renewed together, so that the next panel starts
                                                     // from the same reply.
                                                     replies_[activity] = reply;
                                                     GetRewardController::setInfo(activity, reply);
                                                     DataManager::sharedManager().saveGameData();
                                                 }));
}

// Meant for activities with a single tab, since the id it builds has index 0. The badge is always
// renewed, but the page is redrawn only if it is the one showing; a claim therefore does not pull
// the player away from another page.
void GetRewardPanelLayer::refresh(ActivityType activity) {
    const RewardTabId tab{tabTypeOf(activity)};
    getActivityInfo(activity);
    reShowLabelNumber(tab);
    if (shown_ == tab) showRewardInfo(tab);
}

void GetRewardPanelLayer::changeBtnStatus(bool enabled) {
    tabs_->setEnabled(enabled);
    // There is no page when the last tab has been removed.
    if (page_) page_->setButtonsEnabled(enabled);
}

void GetRewardPanelLayer::onCloseClick() {
    AndroidReturnController::sharedController().close();
    GameHelper::playButtonSound();
    // From here on notices no longer reach the panel, so none can redraw it while it slides away.
    stopObservingAll();
    // A bought limited gift was marked only in replies_ and in the record; this carries it into
    // the cache.
    for (const auto& [activity, reply] : replies_) GetRewardController::setInfo(activity, reply);
    hide();
}

void GetRewardPanelLayer::leaveFor(GameSubLayerTag next) {
    // Closing comes first, so that the replies are back in the cache before the next pop-up is
    // opened.
    onCloseClick();
    GameSubLayerManager::sharedManager().gotoSublayerDefault(next);
}

}  // namespace lagoon
