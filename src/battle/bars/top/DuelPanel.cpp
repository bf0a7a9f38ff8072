/*
 * Lays out a duel's header around the top centre and updates its health bars and portraits. Both
 * halves come from the same helpers, which take a side of -1 or 1 and mirror the distances with
 * it. Health is shown by scaling a picture, and each portrait is a node of its own, so that the
 * opponent's can be exchanged.
 */
#include "battle/bars/top/DuelPanel.h"

#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr int kLeft = -1;
constexpr int kRight = 1;
constexpr int kFrameTag = 9;
constexpr Color kNameColor{255, 251, 189};

/// A point so many pixels to one side of the top centre, and so many below it.
Vec2 fromTop(int side, int across, int down) {
    // The side only flips the horizontal part: fromTop(kLeft, 220, 36) asks for an offset of
    // (-220, -36).
    return GameHelper::caculatePosition2(GameHelper::getReferencePoint(ReferencePointType::TopCenter),
                                         {side * across, -down});
}

}  // namespace

DuelPanel::DuelPanel(const Ref<Node>& clock) {
    auto arrows = NineSlice::create("yunying_jiantou.png", Insets::all(12), {153, 30});
    arrows->setAnchor(anchor::kTop);
    arrows->setScale(0.7f);
    addChild(arrows, fromTop(kRight, 0, 4));

    auto plate = addChild(Sprite::create("tzs_wdzgf_bg4.png"), fromTop(kRight, 0, 5));
    plate->setAnchor(anchor::kTop);
    plate->setScale(0.8f);
    plate->addChild(clock, plate->center());

    userBlood_ = addHealthBar(kLeft);
    fighterBlood_ = addHealthBar(kRight);
}

// The pictures stand upright, so the frame is laid on its side. Health drains towards the portrait.
Ref<Sprite> DuelPanel::addHealthBar(int side) {
    auto frame = addChild(Sprite::create("versus_bloodtop.png"), fromTop(side, 220, 36));
    frame->setRotation(90);
    frame->setScale(1.2f);
    // Negative depths put the background and the health behind the frame, with the health in front
    // of the background.
    frame->addChild(Sprite::create("versus_bloodbg2.png"), frame->center(), -2);

    // After the quarter turn the picture's bottom points left and its top right. Each is the outer
    // end on its side, and anchoring the health there makes it shrink outwards.
    const Vec2 root = side == kLeft ? anchor::kBottom : anchor::kTop;
    auto blood = frame->addChild(Sprite::create("versus_blood.png"), frame->at(root.x, root.y), -1);
    blood->setAnchor(root);

    addChild(Sprite::create("link.png"), fromTop(side, 332, 36))->setAnchor(anchor::kBottom);
    for (const int across : {106, 332}) addChild(Sprite::create("axis.png"), fromTop(side, across, 36), 3);
    return blood;
}

void DuelPanel::showHealth(Sprite& blood, float health, bool animated) {
    // A negative scale would mirror the bar and let it grow again on the other side.
    health = std::max(health, 0.0f);
    if (animated) {
        // The blink and the change of length run together. Health scales the picture's height,
        // which is the bar's length on the screen: 0.4 leaves two fifths of it.
        blood.run(spawn(sequence(fadeOut(0.5f), fadeIn(0.5f)), scaleTo(0.3f, 1, health)));
    } else {
        blood.setScaleY(health);
    }
}

void DuelPanel::setImmediateUser(int vipLevel, std::string_view userId) {
    addPortrait(kLeft, vipLevel, userId);
}

void DuelPanel::setImmediateFighter(int vipLevel, std::string_view userId) {
    // The old opponent has to go first, or both portraits would lie on top of each other.
    if (fighterPortrait_) fighterPortrait_->removeFromParent();
    fighterPortrait_ = addPortrait(kRight, vipLevel, userId);
}

Ref<Node> DuelPanel::addPortrait(int side, int vipLevel, std::string_view userId) {
    // Frame, badge, avatar and name all hang on this one node, so removing it clears the whole
    // portrait.
    auto portrait = addChild(make<Node>(), 4);
    auto frame = portrait->addChild(Sprite::create("top_tx.png"), fromTop(side, 356, 36), 0, kFrameTag);
    if (vipLevel > 0) {
        portrait->addChild(Sprite::create(formatText("VIP%d.png", vipLevel)), fromTop(side, 374, 16), 1)
            ->setScale(0.35f);
    }
    // Without an id there is nothing to look up, and the portrait is just the frame and perhaps a
    // badge.
    if (userId.empty()) return portrait;

    if (const Ref<Node> avatar = GameHelper::getUserAvatarByFetionID(userId)) {
        frame->addChild(avatar, frame->center())->setScale(0.3f);
    }
    const std::string name = GameHelper::cutNewUserName(userId);
    if (name.empty()) return portrait;
    auto label =
        portrait->addChild(Label::create(name, "Helvetica", 11, kNameColor), fromTop(side, 356, 82), 1);
    // The backing is made after the label because it takes its size from it: a name 60 points wide
    // gets 74.
    portrait->addChild(
        NineSlice::create("broadcast_bg.png", Insets::all(6), {label->width() + 14, label->height()}),
        label->position());
    return portrait;
}

void DuelPanel::blinkFighterTitle() {
    if (!fighterPortrait_) return;
    // Only the frame and what hangs on it blink. The badge and the name are its siblings.
    fighterPortrait_->childByTag(kFrameTag)->run(sequence(fadeTo(0.2f, 0), fadeTo(0.2f, kOpaque)));
}

}  // namespace lagoon
