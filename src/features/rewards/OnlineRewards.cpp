/*
 * Counts down the wait for the next reward on a label that blinks near the end, and tells a
 * delegate when zero is reached. One timer ticks each second and another toggles the label every
 * half second. The remaining time is static, so it is shared by the instances and outlives them,
 * while the label and the counting flag belong to each one.
 */
#include "features/rewards/OnlineRewards.h"

#include "data/DataManager.h"
#include "features/rewards/Trimmings.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/helper/NodeShorthands.h"

namespace lagoon {
namespace {

constexpr std::string_view kCountTimer = "count";
constexpr std::string_view kBlinkTimer = "blink";
constexpr int kLongestWaitSeconds = 3600;
constexpr int kBlinkingSeconds = 6;
constexpr float kBlinkInterval = 0.5f;
constexpr Vec2 kLabelOffset{10, -56};  // Clear of the caption under the reward's button.
constexpr int kLabelDepth = 11;
constexpr int kLabelTag = 13;

bool isFeatureOver() {
    return DataManager::sharedManager().userDefault.getBoolValueForKey("onlinerewards_isover");
}

Vec2 leftMiddle() { return GameHelper::getReferencePoint(ReferencePointType::LeftMiddle); }

}  // namespace

OnlineRewards::OnlineRewards(int seconds) {
    timeLeft_ = seconds;
    setVisible(!isFeatureOver());
}

void OnlineRewards::setUpdataTime(int seconds) {
    unschedule(kBlinkTimer);
    timeLeft_ = seconds;
}

void OnlineRewards::updateTimeDisplay() {
    unschedule(kCountTimer);
    // The timer has been stopped above, so turning counting off and calling this is enough to halt
    // the count.
    if (!counting_) return;

    if (!label_) {
        label_ = addChild(GameHelper::createLabel("", "Helvetica-Bold", 10),
                          GameHelper::caculatePosition2(leftMiddle(), kLabelOffset), kLabelDepth, kLabelTag);
        label_->setAnchor(anchor::kLeft);
    }
    label_->setVisible(true);
    schedule(kCountTimer, 1, [this] { timeCount(); });

    setUpgradeTime();
    // The first second passes at once: a wait of 10 first shows 9, and a wait of 1 tells the
    // delegate within this call. A wait of 0 is only shown; the next tick takes it to -1, so the
    // delegate is not told.
    if (timeLeft_ > 0) {
        passOneSecond();
    } else {
        showTime();
    }
}

void OnlineRewards::setUpgradeTime() {
    // Wraps into 1 to 3600 so that full hours stay whole: 3600 stays 3600, 3601 becomes 1 and 7200
    // becomes 3600. Zero and negative values are left alone.
    if (timeLeft_ > 0) timeLeft_ = (timeLeft_ - 1) % kLongestWaitSeconds + 1;
}

void OnlineRewards::timeCount() {
    // The time stands still while the flag is set, though the timer keeps running.
    if (isFeatureOver()) return;
    if (timeLeft_ < 0) {
        label_->setVisible(false);
        unschedule(kCountTimer);
        unschedule(kBlinkTimer);
        counting_ = false;
        timeLeft_ = 0;
        return;
    }
    // Looks at the time before this tick is taken off, so blinking is set up as the display goes
    // from 6 to 5.
    if (timeLeft_ <= kBlinkingSeconds) schedule(kBlinkTimer, kBlinkInterval, [this] { timeLabelBlinks(); });
    passOneSecond();
}

void OnlineRewards::passOneSecond() {
    --timeLeft_;
    showTime();
    if (timeLeft_ != 0) return;
    label_->setVisible(false);
    // The delegate is called last, so it may start a new wait from inside the call without its
    // time being overwritten here.
    if (delegate_) delegate_->timeisOver();
}

void OnlineRewards::timeLabelBlinks() {
    if (timeLeft_ > 0) {
        label_->setVisible(!label_->isVisible());
        return;
    }
    unschedule(kBlinkTimer);
    label_->setVisible(true);
}

void OnlineRewards::showTime() { label_->setText(changeToTimeStr(timeLeft_)); }

void OnlineRewards::setUpDisPlay() {
    const auto board = addChild(NineSlice::createWithCenter("versus_bg.png", {68, 86, 77, 77}, {318, 232}),
                                GameHelper::getCenter() + Vec2{0, -20});
    board->addChild(makeTitlePlate(GameHelper::isChinese() ? 1 : 1.7f), board->at(0.5f, 1));

    addSprite("versus_languang.png", 480, 192, 1, 0, *this)->setScale(0.75f, 1.4f);
    addSprite("tzs_scores_bg.png", 480, 456, 1, 0, *this);
    addSprite("versus_coin2.png", 343, 500, 1, 0, *this);
    addSprite("versus_coin3.png", 646, 464, 1, 0, *this);
    addSprite("yunying_dia.png", 480, 498, 0.7f, 0, *this);
}

void OnlineRewards::showGiftWithArray(Node& parent) {
    constexpr Size kFrame{60, 60};
    for (int i = 0; i < 2; ++i) {
        // The frames touch: their centres lie 30 and 90 to the right of the left edge's middle.
        parent.addChild(NineSlice::create("versus_module6.png", Insets::all(5), kFrame),
                        leftMiddle() + Vec2{kFrame.width * (i + 0.5f), 0});
    }
}

}  // namespace lagoon
