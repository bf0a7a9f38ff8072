/*
 * Runs the timed missions that can come up during a battle. A catch may lead to an offer;
 * accepting it starts a countdown, and further catches count towards the target until it is met or
 * time runs out. The end is recorded, a win is paid, and the result layer fades before another
 * mission can begin. While other prompts are open, a start or an end is held back and carried out
 * when the last of them closes. The delegate, if there is one, is handed the layers and told of
 * each removal and reward.
 */
#include "features/missions/MissionController.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/gifts/GiftItem.h"
#include "features/missions/MissionLayer.h"
#include "features/missions/MissionPrompts.h"
#include "foundation/codes/Notifications.h"
#include "foundation/helper/GameHelper.h"
#include "net/CoinInfoUploader.h"

namespace lagoon {
namespace {

constexpr int kRestSeconds = 600;
constexpr int kMissionsPerDay = 10;
constexpr int kLeastFishLevel = 10;
constexpr int kStartPercent = 11;

constexpr std::string_view kCountdownTimer = "countdown";
// Far shorter than a second, because `updateTimer` adds up the elapsed time and counts the whole
// seconds itself.
constexpr float kCountdownInterval = 0.03f;
constexpr std::string_view kShowTimer = "show";
constexpr float kShowDelaySeconds = 1;
constexpr float kResultFadeSeconds = 0.2f;

// Clearing the reference matters as much as removing the layer: other methods take a non-null one
// to mean that the layer is still in use.
void removeAndForget(auto& layer) {
    if (layer) layer->removeFromParent();
    layer = nullptr;
}

}  // namespace

MissionController& MissionController::sharedController() {
    static Immortal<MissionController> instance;
    return *instance;
}

MissionController::MissionController() {
    observe(notice::kPromptAllRemoved, [this] { promptAllRemoved(); });
}

// The count never drops below zero, so a surplus close does no harm to later counting. Every call
// that leaves it at zero posts the notification, which releases a held start or end.
void MissionController::offsetPromptCount(int step) {
    s_nPromptCount = std::max(0, s_nPromptCount + step);
    if (s_nPromptCount == 0) postNotification(notice::kPromptAllRemoved);
}

void MissionController::start() {
    enabled_ = true;
    ended_ = paused_ = running_ = false;
}

// Pausing stops only the countdown. `fishCaptured` doesn't look at this flag, so catches still
// count.
void MissionController::pause() {
    if (enabled_) paused_ = true;
}

void MissionController::resume() {
    if (enabled_) paused_ = false;
}

void MissionController::setVisible(bool visible) {
    const auto apply = [this, visible] {
        for (const Ref<Node>& layer : {Ref<Node>(missionLayer_), offer_, resultLayer_}) {
            if (layer) layer->setVisible(visible);
        }
    };
    // Hiding acts at once but showing waits a second. Cancelling the earlier timer keeps a delayed
    // show from undoing a later hide. The layers are looked up when `apply` runs, so one created
    // during the wait is included.
    unschedule(kShowTimer);
    if (visible) {
        scheduleOnce(kShowTimer, kShowDelaySeconds, apply);
    } else {
        apply();
    }
}

void MissionController::fishCaptured(FishType kind, int level, int count, bool mayStart) {
    // The battle goes on under an offer and under pop-ups, but what has been decided stays decided.
    if (!enabled_ || ended_ || offer_ || pendingStart_ || pendingSuccess_) return;

    if (!running_) {
        if (mayStart && canStartMission(level)) {
            tryStartMission(getRandomMission(DataManager::sharedManager().getUserLevel()));
        }
    } else if (current_.addCatch(kind, count)) {
        missionLayer_->updateMissionBoard(current_);
        if (current_.isMissionSucceeded()) tryEndMission(true);
    }
}

bool MissionController::canStartMission(int level) const {
    DataClassMission& record = DataManager::sharedManager().mission;
    // The rest counts from the end of the last mission, won or lost. The draw gives 0 to 99, and
    // the 11 values from 0 to 10 pass. It comes last, so it is made only when all the other
    // conditions hold.
    return Clock::now() - record.lastDate >= kRestSeconds &&
           record.getTodayMissionCount() < kMissionsPerDay && level >= kLeastFishLevel &&
           Random::below(100) < kStartPercent;
}

void MissionController::tryStartMission(int index) {
    if (s_nPromptCount > 0) {
        pendingStart_ = index;
    } else {
        showMissionRewardInfoPrompt(index);
    }
}

// Both held values are optionals, so these tests ask whether something is waiting, not what it is.
// A held loss, which contains false, is therefore still carried out.
void MissionController::promptAllRemoved() {
    if (pendingStart_) {
        showMissionRewardInfoPrompt(*pendingStart_);
    } else if (pendingSuccess_) {
        endMission(*pendingSuccess_);
    }
}

void MissionController::showMissionRewardInfoPrompt(int index) {
    pendingStart_.reset();
    if (offer_) return;
    current_ = missionTable().at(index);
    offer_ = getMissionRewardInfoPrompt(current_, [this, index] { sureButtonClicked(index); });
    // The delegate gets this call twice for an accepted mission: here with the offer, and in
    // `startMission` with the mission's board.
    if (delegate_) delegate_->missionStarted(offer_);
    GameHelper::showBannerAtBuyLayer();
}

void MissionController::sureButtonClicked(int index) {
    startMission(index);
    removeAndForget(offer_);
    GameHelper::destroyBannerAd();
}

void MissionController::startMission(int index) {
    // Takes the mission afresh from the table, so that no catches from an earlier run are carried
    // over.
    current_ = missionTable().at(index);
    secondsLeft_ = current_.seconds;
    sinceLastSecond_ = 0;
    running_ = true;
    paused_ = false;

    removeAndForget(missionLayer_);
    missionLayer_ = make<MissionLayer>(current_);
    if (delegate_) delegate_->missionStarted(missionLayer_);
    schedule(kCountdownTimer, kCountdownInterval, [this](float seconds) { updateTimer(seconds); });
}

// Takes off at most one second per call and keeps the remainder. With steps of 0.03, the 34th
// brings the sum to 1.02; one second is counted and 0.02 stays for the next. Once a result is held
// back, time stands still, so a win can't turn into a loss while a prompt is open.
void MissionController::updateTimer(float seconds) {
    if (!running_ || paused_ || pendingSuccess_) return;
    sinceLastSecond_ += seconds;
    if (sinceLastSecond_ < 1) return;
    sinceLastSecond_ -= 1;
    missionLayer_->updateMissionTimer(--secondsLeft_);
    if (secondsLeft_ <= 0) tryEndMission(false);
}

void MissionController::tryEndMission(bool success) {
    if (s_nPromptCount > 0) {
        pendingSuccess_ = success;
    } else {
        endMission(success);
    }
}

void MissionController::endMission(bool success) {
    pendingSuccess_.reset();
    // The countdown stops before the board is removed, since `updateTimer` uses the board without
    // checking for null.
    unschedule(kCountdownTimer);
    ended_ = true;
    removeMissionLayer();

    resultLayer_ = generateResultLayer(success, [this] { dismissResult(); });
    if (delegate_) delegate_->missionEnded(resultLayer_);

    DataClassMission& record = DataManager::sharedManager().mission;
    // A loss also uses up one of the day's missions and starts the rest period.
    record.lastDate = Clock::now();
    record.increaseTodayMissionCount();

    if (success) payReward();
    // A win has nothing to read, and without a delegate nobody could close a loss.
    if (success || !delegate_) dismissResult();
}

void MissionController::removeMissionLayer() {
    removeAndForget(missionLayer_);
    if (delegate_) delegate_->missionLayerRemoved();
    GameHelper::destroyBannerAd();
}

Dictionary MissionController::currentMissionReward() const {
    return GiftItem{current_.rewardCode, current_.rewardCount, "other"}.toDictionary();
}

// Credits the coins or diamonds first, then posts the update for that currency and finally tells
// the delegate what was paid.
void MissionController::payReward() {
    DataManager& data = DataManager::sharedManager();
    const int count = current_.rewardCount;
    if (current_.paysDiamonds()) {
        data.offsetUserDiamonds(count);
        data.user.addDiamondUsage(false, count, "missionReward");
        GameHelper::postUpdateDiamondNote();
    } else {
        data.offsetUserCoins(count);
        GameHelper::postUpdateCoinNote();
        CoinInfoUploader::getInstance().appendCoinInfo(CoinInfoUploader::CoinInfoType::MissionReward, count);
    }
    if (delegate_) delegate_->missionRewardReceived(currentMissionReward());
}

void MissionController::dismissResult() {
    GameHelper::setOpacityRecursive(resultLayer_.get(), 0, kResultFadeSeconds);
    // The layer is removed only after the fade has had its time. `ended_` stays set until then, so
    // catches during the fade can't start a new mission.
    after(kResultFadeSeconds, [this] { removeResultLayer(); });
}

void MissionController::removeResultLayer() {
    // Clearing both flags lets `fishCaptured` consider a new mission, though `canStartMission`
    // still demands the rest period.
    running_ = ended_ = false;
    removeAndForget(resultLayer_);
    if (delegate_) delegate_->resultLayerRemoved();
}

}  // namespace lagoon
