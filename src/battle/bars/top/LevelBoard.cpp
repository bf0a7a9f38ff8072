/*
 * Shows the level number and an experience bar whose horizontal scale is the share of the level
 * that is done. level_ and fill_ hold the state that the running animation will end in, not what
 * is on screen. A new call can therefore finish the old animation in one jump and start from
 * there.
 */
#include "battle/bars/top/LevelBoard.h"

#include "data/DataManager.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr int kGrooveDepth = 6;
constexpr int kBarDepth = 7;
constexpr int kBoardDepth = 8;
constexpr Vec2 kNumberPlace{34, 21};

float fillOf(int level, int exp) {
    // With 200 points needed, 50 give 0.25, and 300 are cut to 1.
    return std::clamp(static_cast<float>(exp) / static_cast<float>(GameHelper::expNeededAtLevel(level)), 0.0f,
                      1.0f);
}

}  // namespace

LevelBoard::LevelBoard()
    : level_(std::max(DataManager::sharedManager().getUserLevel(), 1)),
      fill_(fillOf(level_, DataManager::sharedManager().getEXP())) {
    const Vec2 top = GameHelper::getReferencePoint(ReferencePointType::TopCenter);
    auto board = addChild(Sprite::create("level_bg.png"), top, kBoardDepth);
    board->setAnchor(anchor::kTop);
    number_ = board->addChild(GameHelper::createAtlasLabel("01", "level_no.png", 16, 32, '0'), kNumberPlace);
    number_->setAnchor(anchor::kCenter);

    groove_ = addChild(Sprite::create("rate_bg.png"), top + board->at(0.19f, -0.5f), kGrooveDepth);
    bar_ = Sprite::create("rate.png");
    bar_->setAnchor(anchor::kLeft);
    // The bar is anchored at its left end so that it grows to the right. Moving it back by half
    // its width centres it on the groove.
    addChild(bar_, groove_->position() - bar_->at(0.5f, 0), kBarDepth);

    bar_->setScaleX(fill_);
    showLevel(level_);
}

void LevelBoard::showLevel(int level) { number_->setText(formatText("%02d", std::max(level, 1))); }

void LevelBoard::showExperience(int level, int exp, bool levelUp) {
    if (bar_->actionCount() > 0) {
        bar_->stopAllActions();
        bar_->setScaleX(fill_);
        showLevel(level_);
    }
    level_ = level;
    fill_ = fillOf(level, exp);

    // The target is also the time in seconds: 0.4 is reached in 0.4 seconds.
    const Action grow = scaleTo(fill_, fill_, 1);
    const Action turnOver = call([this, level] {
        showLevel(level);
        bar_->setScaleX(0);
    });
    if (!levelUp) {
        bar_->run(grow);
    } else if (fill_ >= 1) {
        bar_->run(sequence(grow, turnOver));  // another level is waiting
    } else {
        // The rest of the old level runs at the same pace, so from 0.7 it takes 0.3 seconds. Then
        // the number changes, and the bar starts again from nothing.
        bar_->run(sequence(scaleTo(1 - bar_->scaleX(), 1), turnOver, grow));
    }
}

void LevelBoard::showFill(float fill, bool animated) {
    bar_->stopAllActions();
    fill_ = fill;
    if (animated) {
        bar_->run(scaleTo(0.5f, fill, 1));
    } else {
        bar_->setScaleX(fill);
    }
}

Vec2 LevelBoard::sparkPosition() const { return groove_->position() - bar_->at(0, 0.4f); }

}  // namespace lagoon
