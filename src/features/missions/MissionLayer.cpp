/*
 * Draws the state of a running mission and keeps none of its own beyond the labels. The
 * constructor builds the board with empty counts, then fills counts and countdown through the same
 * update methods that later show progress. The offer shares the fish picture and count label, so a
 * change to either shows in both places.
 */
#include "features/missions/MissionLayer.h"

#include <algorithm>

#include "battle/fish/GameFish.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr int kBottomCenterGrid = 8;
constexpr float kBoardWidth = 88.5f;
constexpr float kFishWidth = 35;
constexpr float kFishX = 22;
constexpr float kCountX = 60;
constexpr float kCountScale = 0.4f;
constexpr float kTipWidth = 150;
constexpr float kTipGap = 15;

Ref<Node> rewardTip(const MissionData& mission) {
    const auto key = mission.paysDiamonds() ? "missionRewardTipsDiam" : "missionRewardTipsGold";
    return GameHelper::showBlackWithArrow(GameHelper::formatStringByKey(key, mission.rewardCount), kTipWidth,
                                          11, GameHelper::ArrowSide::Below, true);
}

}  // namespace

MissionLayer::MissionLayer(const MissionData& mission) {
    const auto board = addChild(getMissionBoard(mission), GameHelper::myPos(kBottomCenterGrid, 686, 586));
    const auto tip = rewardTip(mission);
    // The tip's middle goes half its height plus the gap above the board's top edge.
    board->addChild(tip, board->at(0.5f, 1) + Vec2{0, tip->height() / 2 + kTipGap});

    timer_ = addChild(GameHelper::createAtlasLabel("", "level_number_2.png", 22, 32, '/'),
                      GameHelper::myPos(kBottomCenterGrid, 475, 490));
    timer_->setAnchor(anchor::kCenter);

    updateMissionBoard(mission);
    updateMissionTimer(mission.seconds);
}

Ref<Node> MissionLayer::getMissionBoard(const MissionData& mission) {
    const auto slots = mission.usedSlots();
    auto board = make<NineSlice>("scale9black.png");
    // Uses the picture's own width, so it must come before setContentSize. The insets leave a
    // strip 2 wide in the middle to stretch.
    board->setInsets(Insets::all(board->width() / 2 - 1));
    board->setContentSize({kBoardWidth, kRowHeight * slots.size()});
    board->setAnchor(anchor::kBottom);

    for (int row = 0; row < std::ssize(slots); ++row) {
        // Heights run from the bottom: row 0 is centred at 12.5, row 1 at 37.5.
        const float y = kRowHeight * (row + 0.5f);
        board->addChild(fishPicture(slots[row].kind), {kFishX, y},
                        MissionData::MISSION_FISH_ARRAY_COUNT - row);
        // Labels are stored in slot order, which updateMissionBoard relies on to pair them with
        // slots.
        counts_.push_back(
            board->addChild(countLabel(""), {kCountX, y}, MissionData::MISSION_FISH_ARRAY_COUNT, row));
        counts_.back()->setScale(kCountScale);
    }
    return board;
}

void MissionLayer::updateMissionBoard(const MissionData& mission) {
    // Only used slots have a label, so the mission passed in must list the same fish in the same
    // order as the one the board was built from.
    for (int row = 0; row < std::ssize(counts_); ++row) {
        const MissionData::Slot& slot = mission.slots[row];
        const auto format = slot.target <= 9 ? "%d/%d" : "%2d/%2d";
        // A surplus is hidden: 7 caught of 5 shows as 5/5.
        counts_[row]->setText(formatText(format, std::min(slot.caught, slot.target), slot.target));
        // The label is centred 28.5 from the right edge, so 57 is the most it could span; less 8,
        // that leaves 49.
        counts_[row]->shrinkToFit(2 * (kBoardWidth - kCountX) - 8);
    }
}

// The strip draws "/" as a colon.
void MissionLayer::updateMissionTimer(int secondsLeft) {
    timer_->setText(formatText("%02d/%02d", secondsLeft / 60, secondsLeft % 60));
}

Ref<Node> MissionLayer::fishPicture(FishType kind) {
    auto picture = GameFish::createWithFishType(kind)->getFishSprite();
    if (!picture->frame()) return picture;

    // A fish's frame leaves room to swim in, so it is centred and sized by what is drawn there.
    const SpriteFrame& frame = *picture->frame();
    const Rect drawn{frame.trim, frame.region.size};
    // The trim is measured from the top and the anchor from the bottom, hence the 1 - y. In a 100
    // by 80 frame with 40 by 20 drawn at (20, 10), the centre is (40, 20) and the anchor (0.4,
    // 0.75).
    picture->setAnchor({drawn.center().x / frame.size.width, 1 - drawn.center().y / frame.size.height});
    // The tighter side decides, and nothing is enlarged: 40 by 20 gives min(1, 0.875, 1.25) =
    // 0.875.
    picture->setScale(std::min({1.0f, kFishWidth / drawn.size.width, kRowHeight / drawn.size.height}));
    return picture;
}

Ref<CharMapLabel> MissionLayer::countLabel(std::string_view text) {
    auto label = GameHelper::createAtlasLabel(text, "diamonds.png", 24, 30, '/');
    label->setAnchor(anchor::kCenter);
    return label;
}

}  // namespace lagoon
