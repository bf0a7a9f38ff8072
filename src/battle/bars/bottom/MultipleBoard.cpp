/*
 * Steps through the table of multiples at each tap and keeps the board, its index and the player's
 * stored multiple in line, since every change goes through `setMultiple`. When the player's
 * highest is reached, a hint names the next multiple and its level, and the board returns to the
 * first.
 */
#include "battle/bars/bottom/MultipleBoard.h"

#include "battle/cannon/Multiples.h"
#include "data/DataManager.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr int kLetteringTag = 21;
constexpr float kDigitScale = 0.6f;
constexpr float kHidingDepth = 50;
constexpr float kHintWidth = 120;
constexpr float kHintSeconds = 3;

/// How far left of the plate's centre the times sign stands, so that sign and digits together are centred.
float signOffset(int multiple) {
    if (multiple >= 1000) return -16;
    if (multiple >= 100) return -14;
    return multiple >= 10 ? -8 : -3;
}

}  // namespace

MultipleBoard::MultipleBoard(Node& bar, Vec2 home) : MenuItem([this] { step(); }), bar_(bar), home_(home) {
    setNormalImage(Sprite::create(kPicture));
}

void MultipleBoard::letter(Node& plate, int multiple) {
    plate.removeChildByTag(kLetteringTag);
    auto sign = plate.addChild(Sprite::create("magnification_x.png"),
                               plate.center() + Vec2{signOffset(multiple), -2}, 1, kLetteringTag);
    if (multiple >= 1000) sign->setScale(0.8f);

    auto digits = GameHelper::createAtlasLabel(std::to_string(multiple), "cannon_number.png", 17, 22, '0');
    digits->setScale(kDigitScale);
    // The digits hang on the sign, so removing the sign by its tag removes both. Scales multiply:
    // from 1000 on, digits are at 0.8 × 0.6 = 0.48.
    sign->addChild(digits, sign->at(1, 0));
}

void MultipleBoard::setMultiple(int multiple) {
    index_ = multipleIndex(multiple);
    letter(*this, multiple);
    DataManager::sharedManager().user.setNowMultiple(multiple);
}

void MultipleBoard::step() {
    // Past this test `index_ + 1` is a valid place in the table, which both ways below need.
    if (index_ + 1 == kMultiples.size()) return;
    if (kMultiples[index_].value < DataManager::sharedManager().user.getMaxMultiple()) {
        return setMultiple(kMultiples[index_ + 1].value);
    }
    // Has to come before the reset, because the hint is found from the index still in use.
    explainNextMultiple();
    setMultiple(kMultiples.front().value);
}

void MultipleBoard::explainNextMultiple() {
    if (const Ref<Node> earlier = hint_.lock()) earlier->removeFromParent();
    const Multiple next = kMultiples[index_ + 1];
    auto hint = GameHelper::showBlackMessageWithStr(
        GameHelper::formatStringByKey("rate_open", next.value, next.unlockLevel), kHintWidth, 0,
        kHintSeconds);
    // Half of both heights puts the hint right on top of the board: heights of 40 and 60 give 50
    // above `home_`.
    hint_ = bar_.addChild(hint, home_ + Vec2{0, (height() + hint->height()) / 2}, 1);
}

void MultipleBoard::setHidden(bool hidden) {
    // Ends a slide still under way. Both goals are absolute, so quick changes cannot shift the
    // board for good.
    stopAllActions();
    run(moveTo(0.2f, hidden ? home_ - Vec2{0, kHidingDepth} : home_));
}

}  // namespace lagoon
