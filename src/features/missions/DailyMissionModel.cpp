/*
 * Draws one mission card from the values that `DailyMission` holds at that moment. The whole card
 * is a button that posts the mission's type and leaves the reaction to whoever observes it.
 * Nothing here listens for changes, so new progress needs a new card.
 */
#include "features/missions/DailyMissionModel.h"

#include "features/rewards/Trimmings.h"

namespace lagoon {
namespace {

constexpr Vec2 kMargin{15, 10};
constexpr Color kTitleColor{52, 21, 10};
constexpr Color kProgressColor{231, 65, 0};
constexpr Color kPointsColor{132, 62, 13};

}  // namespace

DailyMissionModel::DailyMissionModel(DailyMission::MissionType type) {
    const auto card = MenuItem::create("daily_renwubg.png", "daily_renwubg_cli.png", [type] {
        postNotification(NOTIFICATION_CONTENT_MODEL_DID_CLICK, static_cast<int>(type));
    });
    // The node takes the size of the button's picture, and the places of all the other parts are
    // worked out from that size.
    setContentSize(card->contentSize());
    setAnchor(anchor::kCenter);
    addButton(*this, card, center());

    const DailyMission& missions = DailyMission::getInstance();
    const auto title = Label::create(missions.getOneMissionTitle(type), "Arial", 10, kTitleColor,
                                     {width() - 2 * kMargin.x, 0}, TextAlignment::Left);
    addChild(title, {kMargin.x, height() - kMargin.y})->setAnchor(anchor::kTopLeft);
    addProgress(missions.getOneMissionProgress(type), missions.getOneMissionTotal(type));
    addPoints(missions.getOneMissionPoint(type), missions.isOneMissionFinished(type));
}

void DailyMissionModel::addProgress(int progress, int total) {
    // Two labels are needed for the two colours. With no gap between them, a progress of 3 out of
    // 10 reads as "3/10".
    const auto line = makeRow({Label::create(std::to_string(progress), "Arial", 10, kProgressColor),
                               Label::create(formatText("/%d", total), "Arial", 10, color::kBlack)},
                              0);
    addChild(line, kMargin)->setAnchor(anchor::kBottomLeft);
}

void DailyMissionModel::addPoints(int points, bool finished) {
    const auto badge =
        addChild(Sprite::create(finished ? "daily_dian2.png" : "daily_dian1.png"), center() + Vec2{28, -15});
    badge->addChild(Label::create(std::to_string(points), "Arial", 11, kPointsColor), badge->center());
    // The tick is added after the badge and nearly on the same spot, so it lies over the points of
    // a finished mission.
    if (finished) addChild(makeSprite("daily_gou.png", 0.5f), center() + Vec2{29.5f, -23});
}

}  // namespace lagoon
