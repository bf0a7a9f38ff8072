/*
 * Runs the timed coin rewards: a countdown, a claim, then the next countdown. Progress is kept in
 * the user defaults, while onlineRewardsLayer_ is the countdown on screen. getOnlineAwardeData
 * restores the state when play starts, timeisOver marks a reward as ready, and showOnlineRewards
 * pays it and moves on. updataOnlineReward, run by a one-second timer, starts a new day and in the
 * end retires the feature.
 */
#include <algorithm>

#include "battle/bars/GameTopLayer.h"
#include "battle/scene/DayChange.h"
#include "battle/scene/MainGameScene.h"
#include "battle/scene/SceneLayout.h"
#include "data/DataManager.h"
#include "data/gifts/GiftItem.h"
#include "features/missions/DailyMission.h"
#include "features/rewards/OnlineRewards.h"
#include "foundation/codes/Notifications.h"

// For a new player's first days, time in battle earns eight rewards a day, each after a longer wait.

namespace lagoon {
namespace {

struct Reward {
    int waitMinutes;
    int coins;
};
// Indexed by the reward's number less one: number 4 reads entry 3, waits 5 minutes or 300 seconds,
// and pays 1500 coins.
constexpr std::array<Reward, 8> kRewards{
    {{1, 250}, {2, 500}, {3, 1000}, {5, 1500}, {10, 2500}, {15, 3000}, {30, 4000}, {60, 5000}}};
constexpr int kLastReward = kRewards.size();
constexpr int kOpenDays = 3;
constexpr int kShortestWaitSeconds = 5;
constexpr int kCountdownDepth = 4;

constexpr std::string_view kNumberKey = "onlinerewards_times";
// True when a reward is ready and waits to be claimed, not while its countdown runs.
constexpr std::string_view kWaitingKey = "onlinerewards_have_get";
constexpr std::string_view kDayKey = "onlinerewards_now_time";
constexpr std::string_view kDayOverKey = "today_is_over";
constexpr std::string_view kDaysSeenKey = "show_online_days";
constexpr std::string_view kOpenDaysKey = "onlinerewards_open_days";
constexpr std::string_view kRetiredKey = "onlinerewards_isover";

DataClassUserDefault& store() { return DataManager::sharedManager().userDefault; }

/// Of the next reward, from 1.
int rewardNumber() { return std::clamp(store().getIntValueForKey(kNumberKey), 1, kLastReward); }
bool isWaiting() { return store().getBoolValueForKey(kWaitingKey); }
bool isRetired() { return store().getBoolValueForKey(kRetiredKey); }
bool isNewDay() { return isBeforeToday(store().getLongValueForKey(kDayKey)); }
void stampDay() { store().setValueForKey(kDayKey, static_cast<long>(Clock::now())); }

/// The first wait of a run counts the time since the launch.
int remainderOfWait(int seconds) {
    // With a wait of 60 seconds and 20 spent online, 40 remain. At 60 or more online, the online
    // time is restarted and the player waits just the shortest time, 5 seconds.
    DataManager& data = DataManager::sharedManager();
    if (seconds > data.user.onlineSeconds) return seconds - data.user.onlineSeconds;
    data.refOnlineTime();
    return kShortestWaitSeconds;
}

}  // namespace

void MainGameScene::getOnlineAwardeData() {
    store().setValueForKey(kOpenDaysKey, kOpenDays);
    if (isRetired()) return retireOnlineRewards();

    topLayer_->onlineRewardsvisible(true);
    topLayer_->onlineRewardAnimation(isWaiting());
    // In this state a tap on the button brings up a text, see onlineRewardClicked, so it has to
    // accept taps.
    if (rewardNumber() == kLastReward && !isWaiting()) topLayer_->setOnlineRewardEnabled(true);
    updataOnlineRewardsTime();
    // When reward 1 is being counted, the call above has already stamped today and this finds no
    // new day. A later reward left from yesterday is dropped here, claimed or not.
    if (isNewDay()) startOnlineRewardDay();
    GameHelper::enableReminderForNewPlayerGift(true);
}

void MainGameScene::updataOnlineRewardsTime() {
    // No new countdown begins while a reward is unclaimed.
    if (isWaiting()) return;
    const int number = rewardNumber();
    store().setValueForKey(kNumberKey, number);
    // The day is stamped along with reward 1, so isNewDay compares today with the day this run of
    // rewards began.
    if (number == 1) stampDay();

    const int wait = kRewards[number - 1].waitMinutes * 60;
    // An existing countdown gets the full wait; a newly made one has the time already spent online
    // taken off.
    if (onlineRewardsLayer_) {
        onlineRewardsLayer_->setUpdataTime(wait);
    } else {
        onlineRewardsLayer_ = topLayer_->menuNode().addChild(
            OnlineRewards::creatWithTime(remainderOfWait(wait)), kCountdownDepth);
        onlineRewardsLayer_->setDelegate(this);
    }

    // The number stays at 8 after the last claim, so it takes this separate flag to hide and stop
    // the countdown.
    const bool dayOver = store().getBoolValueForKey(kDayOverKey);
    onlineRewardsLayer_->setVisible(!dayOver);
    onlineRewardsLayer_->setCounting(!dayOver);
    onlineRewardsLayer_->updateTimeDisplay();
    if (dayOver) {
        topLayer_->onlineRewardAnimation(false);
        topLayer_->setOnlineRewardEnabled(true);
    }
}

// Marks the reward as ready without paying it. The flag is stored, so getOnlineAwardeData can show
// it as ready again after a restart.
void MainGameScene::timeisOver() {
    topLayer_->onlineRewardAnimation(true);
    store().setValueForKey(kWaitingKey, true);
}

void MainGameScene::updataOnlineReward() {
    if (isRetired() || !isNewDay()) return;
    // This stamps the day again, so the ticks that follow find no new day and the count below
    // rises once per change.
    startOnlineRewardDay();
    const int daysSeen = store().getIntValueForKey(kDaysSeenKey);
    store().setValueForKey(kDaysSeenKey, daysSeen + 1);
    // Compares the count from before the increase: 0, 1 and 2 go on, and 3 retires the rewards for
    // good.
    if (daysSeen < kOpenDays) return;
    store().setValueForKey(kRetiredKey, true);
    retireOnlineRewards();
}

// The stored values must be reset before the last call, which returns early while a reward waits
// and stamps the day just for number 1.
void MainGameScene::startOnlineRewardDay() {
    store().setValueForKey(kDayOverKey, false);
    store().setValueForKey(kWaitingKey, false);
    store().setValueForKey(kNumberKey, 1);
    topLayer_->onlineRewardAnimation(false);
    updataOnlineRewardsTime();
}

void MainGameScene::retireOnlineRewards() {
    postNotification(notice::kOnlineRewardMenuHidden);
    if (onlineRewardsLayer_) std::exchange(onlineRewardsLayer_, nullptr)->removeFromParent();
}

void MainGameScene::onlineRewardClicked() {
    if (isWaiting()) return showOnlineRewards();
    const Ref<MenuItem> button = topLayer_->getMenuItemWithTag(GameSubLayerTag::OnlineRewards);
    // Before the last reward, a tap during the countdown does nothing.
    if (rewardNumber() != kLastReward || !button) return;
    const auto text =
        GameHelper::showLeftBlackAndWhiteText(GameHelper::getStringByKey("online_over"), 100, true);
    topLayer_->addChild(text, {GameHelper::visibleOrigin().x + 100, button->worldPosition().y});
}

void MainGameScene::showOnlineRewards() {
    // Number and coins are read before the store moves on to the next reward.
    const int number = rewardNumber();
    const int coins = kRewards[number - 1].coins;
    store().setValueForKey(kWaitingKey, false);
    store().setValueForKey(kDayOverKey, number == kLastReward);
    // 7 becomes 8, and 8 stays 8 until a new day puts it back to 1.
    store().setValueForKey(kNumberKey, std::min(number + 1, kLastReward));

    // Granted before the online time restarts, which saves: the claim and its coins reach the disk together.
    const Array gifts = giftList({GiftItem::coins(coins)});
    GameHelper::saveGiftData(gifts, "onlineReward");
    DataManager::sharedManager().refOnlineTime();
    topLayer_->onlineRewardAnimation(false);
    // Works only because the waiting flag was cleared above; otherwise it would return without a
    // new countdown.
    updataOnlineRewardsTime();

    const std::string text =
        GameHelper::formatStringByKey("online_desc", store().getIntValueForKey(kOpenDaysKey));
    addChild(GameHelper::showGiftWithArrary(gifts, nullptr, text, true), SceneDepth::kOnlineGift);
    rainCoins(coins, SceneDepth::kRewardCoins);
    DailyMission::getInstance().dailyMissionMadeProgress(DailyMission::MissionType::GetReward, 1);
}

}  // namespace lagoon
