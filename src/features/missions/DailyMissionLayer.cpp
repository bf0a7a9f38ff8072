/*
 * Lays out the daily-mission pop-up and keeps its cards, points and chests in step with
 * `DailyMission`. The constructor draws the fixed scenery, subscribes to the notifications and
 * only then asks for fresh data. Cards and chests report taps by notification, and this layer
 * decides whether to leave for another pop-up, claim a chest or show its contents. A claim comes
 * back as a notification too, which requests the chests again and so has them redrawn.
 */
#include "features/missions/DailyMissionLayer.h"

#include <array>

#include "features/missions/DailyMission.h"
#include "features/missions/DailyMissionModel.h"
#include "features/missions/DailyMissionRewardModel.h"
#include "features/missions/RewardIconsPrompt.h"
#include "features/rewards/Trimmings.h"
#include "foundation/helper/GameHelper.h"
#include "foundation/helper/NodeShorthands.h"
#include "foundation/popups/GameSubLayerManager.h"
#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

using MissionType = DailyMission::MissionType;
using enum LampColor;

constexpr int kCloseDepth = 2;
constexpr int kIconsDepth = 3;
constexpr int kGiftDepth = 10;
constexpr int kBadgeContent = 60;

// Places are on the canvas. The cards are in the order of their types, round the points in the middle.
constexpr std::array<Vec2, 8> kCardSlots{
    {{279, 148}, {478, 148}, {680, 148}, {279, 269}, {680, 269}, {279, 389}, {478, 389}, {680, 389}}};
constexpr Vec2 kPointsPlace{478, 282};
constexpr Vec2 kTrackLeft{232, 515};
constexpr Vec2 kTrackRight{731, 515};

struct Lamp {
    LampColor color;
    Vec2 place;
    float scale = 0.5f;
};
// The first ten run down the left side and the other nine down the right, with larger green ones
// at the ends. The right side has no lamp at the top, where the close button stands.
constexpr std::array kLamps{
    Lamp{Green, {194, 107}, 0.7f}, Lamp{Blue, {184, 145}}, Lamp{Red, {177, 183}},
    Lamp{White, {172, 221}},       Lamp{Blue, {167, 259}}, Lamp{Red, {167, 297}},
    Lamp{White, {168, 335}},       Lamp{Blue, {169, 373}}, Lamp{Red, {174, 411}},
    Lamp{Green, {181, 449}, 0.7f}, Lamp{Blue, {770, 145}}, Lamp{Red, {777, 183}},
    Lamp{White, {782, 221}},       Lamp{Blue, {786, 259}}, Lamp{Red, {787, 297}},
    Lamp{White, {786, 335}},       Lamp{Blue, {785, 373}}, Lamp{Red, {780, 411}},
    Lamp{Green, {772, 449}, 0.7f},
};

// Types count from 1 and slots from 0, so GetReward, which is 6, takes slot 5 at (279, 389).
// `Unknown` is sent to the first slot, since subtracting 1 from it would index before the array.
Vec2 cardPlace(MissionType type) {
    return onCanvas(kCardSlots[type == MissionType::Unknown ? 0 : static_cast<int>(type) - 1]);
}

}  // namespace

DailyMissionLayer::DailyMissionLayer(GameSubLayerTag tag, const Dictionary& info, bool record)
    : GameSubLayer(tag, info, record) {
    GameHelper::addSpriteFramesWithFile("daily_mission.plist");
    addFrame();
    addLamps();
    // Cards and chests have parents of their own, so that a refresh can remove all the children
    // there without touching the frame, the lamps or the buttons.
    cards_ = addChild(make<Node>());
    chests_ = addChild(make<Node>());
    addButton(*this, MenuItem::create("top_close.png", "top_close_cli.png", [this] { close(); }),
              GameHelper::myPos(773, 84), kCloseDepth);

    // The observers must be in place before the requests below: the reward request posts the
    // notification that draws the chests, and nothing else here draws them at opening.
    observe(DailyMission::NOTIFICATION_DAILY_MISSION_DID_GET_CONTENT,
            [this] { updateMissionContentDisplay(); });
    observe(DailyMission::NOTIFICATION_DAILY_MISSION_DID_GET_REWARD,
            [this] { updateMissionRewardDisplay(); });
    observe(DailyMission::NOTIFICATION_DAILY_MISSION_DID_RECEIVE_REWARD,
            [this](const Value& claim) { didReceiveReward(claim); });
    observe(DailyMissionModel::NOTIFICATION_CONTENT_MODEL_DID_CLICK,
            [this](const Value& type) { missionModelDidClick(static_cast<MissionType>(type.integer())); });
    observe(DailyMissionRewardModel::NOTIFICATION_REWARD_MODEL_DID_CLICK,
            [this](const Value& index) { rewardModelDidClick(IntValueFromString(index)); });

    DailyMission::getInstance().requestMissionContentData();
    DailyMission::getInstance().requestMissionRewardData();

    show();
    // The cards are first built once the slide-in time has passed, and the banner appears with
    // them. Until then the points label shows its initial 0.
    after(kSlideSeconds, [this] {
        updateMissionContentDisplay();
        GameHelper::showBannerAtBuyLayer();
    });
}

// Takes down the banner that the constructor's delayed step puts up.
DailyMissionLayer::~DailyMissionLayer() { GameHelper::destroyBannerAd(); }

Ref<DailyMissionLayer> DailyMissionLayer::create(GameSubLayerTag tag, const Dictionary& info, bool record) {
    return make<DailyMissionLayer>(tag, info, record);
}

void DailyMissionLayer::addFrame() {
    const Rect frame = Rect::around(GameHelper::myPos(480, 270), {385, 203});
    addChild(Sprite::create("back_down.png"), frame.center());
    // The top and bottom pieces are anchored by their outer edges, so they line up with the frame
    // whatever the height of their pictures.
    addChild(Sprite::create("back_up.png"), frame.at(0.5f, 1))->setAnchor(anchor::kTop);
    addChild(Sprite::create("back_down2.png"), frame.at(0.5f, 0))->setAnchor(anchor::kBottom);
    addSprite("down.png", 480, 465, 1, 0, *this);
    addSprite("wood-back.png", 482, 282, 1.13f, 0, *this);

    addChild(makeTitlePlate(1.7f), GameHelper::myPos(480, 56))->setScale(0.8f);
    addSprite(GameHelper::localize("daily_title.png"), 480, 56, 1, 0, *this);

    addChild(Sprite::create("daily_dian4.png"), onCanvas(kPointsPlace));
    addChild(Sprite::create(GameHelper::localize("daily_dian5.png")), onCanvas(kPointsPlace));
    pointsLabel_ = addChild(Label::create("0", "Arial", 15, color::kBlack), onCanvas(kPointsPlace));
}

// Neighbours are half a cycle apart, so that the lights chase each other.
void DailyMissionLayer::addLamps() {
    for (std::size_t i = 0; i < kLamps.size(); ++i) {
        const Lamp& lamp = kLamps[i];
        addChild(makeLamp(lamp.color, 0.1f, i % 2 == 0 ? 0.4f : 0), onCanvas(lamp.place))
            ->setScale(lamp.scale);
    }
}

// Cards don't update themselves, so a change is shown by throwing them all away and making new
// ones from the current progress.
void DailyMissionLayer::updateMissionContentDisplay() {
    const DailyMission& missions = DailyMission::getInstance();
    pointsLabel_->setText(std::to_string(missions.getCurrentPoint()));
    cards_->removeAllChildren();
    for (const std::string& name : missions.getAllMissionKey()) {
        const MissionType type = DailyMission::getTypeByName(name);
        cards_->addChild(make<DailyMissionModel>(type), cardPlace(type));
    }
}

void DailyMissionLayer::updateMissionRewardDisplay() {
    const std::vector<std::string> keys = DailyMission::getInstance().getAllRewardKey();
    chests_->removeAllChildren();
    // The keys are the chest numbers as text. Their count sets the spacing, so chests spread over
    // the whole track however many the table has.
    for (const std::string& key : keys) {
        const int index = IntValueFromString(key);
        chests_->addChild(make<DailyMissionRewardModel>(index), getBoxLocation(index, std::ssize(keys)));
    }
}

// Spaces the chests evenly, with the first at the left end and the last at the right. Chest 2 of 5
// is a quarter of the way along: 232 + 499 / 4 gives x = 356.75. A single chest, or an index
// outside 1 to `count`, goes to the middle at 481.5, which also avoids dividing by zero when
// `count` is 1.
Vec2 DailyMissionLayer::getBoxLocation(int index, int count) {
    const bool onTrack = count > 1 && index >= 1 && index <= count;
    const float along = onTrack ? (index - 1.0f) / (count - 1.0f) : 0.5f;
    return onCanvas(kTrackLeft + (kTrackRight - kTrackLeft) * along);
}

void DailyMissionLayer::missionModelDidClick(MissionType type) {
    switch (type) {
        case MissionType::Unknown: break;
        case MissionType::GetReward: leaveFor(GameSubLayerTag::GetReward); break;
        case MissionType::Purchase: leaveFor(GameSubLayerTag::PropShop); break;
        case MissionType::GetBadge:
            if (GameHelper::canUnlockBuilding(GameSubLayerTag::BadgeCollect)) {
                leaveFor(GameSubLayerTag::BadgeCollect);
            } else {
                // The pop-up stays open here, unlike in the other cases that handle a known
                // mission, so that the player can read which level is needed.
                const int level = GameHelper::levelToUnlockContent(kBadgeContent);
                GameHelper::showMessage(GameHelper::formatStringByKey("hzg_locked_tips", level));
            }
            break;
        default: close();  // The rest are done by fishing.
    }
}

void DailyMissionLayer::rewardModelDidClick(int index) {
    DailyMission& missions = DailyMission::getInstance();
    // A received chest also takes this branch, but `getMissionReward` ignores it. For a claimable
    // one the gifts are not shown here: they arrive with the notification that leads to
    // `didReceiveReward`.
    if (missions.getOneRewardStatus(index) != DailyMission::ChestStatus::Locked) {
        missions.getMissionReward(index);
        return;
    }
    const auto title =
        Label::create(GameHelper::getStringByKey("daily_mission_you_can_get"), "Arial", 13, Color{77, 42, 0});
    // A locked chest only previews its gifts, under a title that says they can be won. Nothing is
    // granted.
    addChild(GameHelper::showGiftWithArrary(missions.getOneRewardGifts(index), title, "", true), kGiftDepth);
}

void DailyMissionLayer::didReceiveReward(const Value& info) {
    // Reading the chests again posts the notification that rebuilds them, so the claimed chest is
    // redrawn in its new state behind the gifts.
    DailyMission::getInstance().requestMissionRewardData();
    const std::string description = GameHelper::getStringByKey("daily_mission_prompt_title");
    addChild(GameHelper::showGiftWithArrary(info["array"].array(), nullptr, description, true), kGiftDepth);
}

void DailyMissionLayer::showRewardIcons() {
    // The weak reference expires when the prompt is gone, so it can be shown again later but not
    // twice at once.
    if (iconsLayer_.expired()) iconsLayer_ = addChild(make<RewardIconsPrompt>(), kIconsDepth);
}

void DailyMissionLayer::close() {
    GameHelper::playButtonSound();
    hide();
}

// Hides this pop-up before asking the manager for the next one. The button sound comes from
// `close`, so callers need not play it.
void DailyMissionLayer::leaveFor(GameSubLayerTag next) {
    close();
    GameSubLayerManager::sharedManager().gotoSublayerDefault(next);
}

}  // namespace lagoon
