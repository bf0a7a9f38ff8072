/*
 * Builds a small board with a message above a row of controls, and handles the taps on that row.
 * The visibility of the check mark is the only record of the player's choice: the box toggles it,
 * and the OK button reads it and passes it on to the stored data. Closing then takes the tip off
 * its parent and posts the closing notification.
 */
#include "features/missions/DailyMissionFinishTip.h"

#include "data/DataManager.h"
#include "features/missions/DailyMission.h"
#include "features/missions/PromptBoard.h"
#include "features/rewards/Trimmings.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr float kBoardWidth = 220;
constexpr float kTextWidth = kBoardWidth - 2 * PromptBoard::kMargin;
constexpr float kGap = 8;
constexpr Color kCheckBoxText{0, 118, 143};

}  // namespace

DailyMissionFinishTip::DailyMissionFinishTip(int points) {
    const auto message = Label::create(GameHelper::formatStringByKey("daily_mission_finish_tips", points),
                                       "Arial", 11, color::kBlack, {kTextWidth, 0});
    const auto board = PromptBoard::create("textbg.png", kBoardWidth, {{message}, {makeControls(), kGap}});
    // Under the board lies a button that does nothing, so that a tap on it fires no shot.
    addButton(*this, make<MenuItem>(), GameHelper::getCenter())->setContentSize(board->contentSize());
    addChild(board, GameHelper::getCenter());
}

// Creates `checkMark_` as well as the row, because the row takes its height from the mark. The
// mark starts hidden, so the choice starts as off.
Ref<Node> DailyMissionFinishTip::makeControls() {
    checkMark_ = Sprite::create("versus_display_go.png");
    checkMark_->setVisible(false);
    auto row = Sprite::create(Size{kTextWidth, checkMark_->height()});
    const float y = row->height() / 2;

    const auto box = MenuItem::create("versus_display_gobg.png", "", [this] { didCheckNoMoreRemind(); });
    addButton(*row, box, {box->width() / 2, y});
    row->addChild(checkMark_, box->position(), 1);

    const auto ok = MenuItem::create("use_bg.png", "use_bg_cli.png", [this] { closeMissionFinishNotice(); });
    addCaption(*ok, GameHelper::getStringByKey("daily_mission_ok"), 12, color::kBlack);
    addButton(*row, ok, {kTextWidth - ok->width() / 2, y});

    const auto label =
        Label::create(GameHelper::getStringByKey("daily_mission_no_more_remind"), "Arial", 11, kCheckBoxText);
    label->setAnchor(anchor::kLeft);
    // The text gets the width that the box and the button leave, less a gap on either side.
    // Shrinking it keeps a long translation from running under the button.
    label->shrinkToFit(kTextWidth - box->width() - 2 * kGap - ok->width());
    row->addChild(label, {box->width() + kGap, y});
    return row;
}

void DailyMissionFinishTip::didCheckNoMoreRemind() {
    GameHelper::playButtonSound();
    checkMark_->setVisible(!checkMark_->isVisible());
}

void DailyMissionFinishTip::closeMissionFinishNotice() {
    GameHelper::playButtonSound();
    // Ticking the box stores nothing by itself. Closing without the mark leaves the setting as it
    // was.
    if (checkMark_->isVisible()) DataManager::sharedManager().dailyMission.setNoRemind();
    removeFromParent();
    postNotification(DailyMission::NOTIFICATION_DAILY_MISSION_FINISH_TIP_CLOSED);
}

}  // namespace lagoon
