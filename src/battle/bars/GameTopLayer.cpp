// The top bar's making, and its level board.

#include "battle/bars/GameTopLayer.h"

#include "battle/bars/ButtonTitle.h"
#include "battle/bars/Slide.h"
#include "battle/bars/top/ChallengeClock.h"
#include "battle/bars/top/DuelPanel.h"
#include "battle/bars/top/LevelBoard.h"
#include "battle/cannon/Bursts.h"
#include "foundation/codes/Notifications.h"

namespace lagoon {
namespace {

constexpr int kSparkDepth = 10;
constexpr int kGroupDepth = 11;
constexpr int kSlideTag = 10011;
// Indexed by Group, so the order must follow that enum: top, left, bottom, right.
constexpr std::array<Vec2, GameTopLayer::kGroupCount> kHidingPlaces{slide::kAbove, slide::kLeft,
                                                                    slide::kBelow, slide::kRight};

}  // namespace

// Every kind of bar gets all the groups, even one that puts no buttons in them, so menuNode and
// enableMenuDisplay can use them without a check.
GameTopLayer::GameTopLayer() {
    for (Ref<Layer>& group : groups_) group = addChild(make<Layer>(), kGroupDepth);
}

Ref<GameTopLayer> GameTopLayer::createWithMainGame() {
    auto top = make<GameTopLayer>();
    top->initTopSprite();
    return top;
}

// Only the main game's bar comes through here. The challenge and duel bars have no level board and
// do not observe these notifications, so the level methods below must not be called on them.
void GameTopLayer::initTopSprite() {
    observeNotifications();
    levelBoard_ = addChild(make<LevelBoard>());
}

void GameTopLayer::observeNotifications() {
    observe(notice::kHomeSettingMenuTitle,
            [this](const Value& change) { setTitlesVisible(button_title::areWanted(change)); });
    observe(notice::kOnlineRewardMenuHidden, [this] { onlineRewardsvisible(false); });
    observe(notice::kUpdateTopRightMenuLayout,
            [this](const Value& tag) { layOutTopRightMenus(GameSubLayerTag{IntValueFromString(tag)}); });
    // The notice carries a dictionary whose tag, duration and enable entries are converted from
    // text.
    observe(notice::kShowBuildParticle, [this](const Value& glow) {
        playMenuParticleWithTag(GameSubLayerTag{IntValueFromString(glow["tag"])},
                                floatValueFromString(glow["duration"]), BoolValueFromString(glow["enable"]));
    });
    observe(notice::kRefreshVipTitle, [this](const Value& level) { refreshVipMenuTitleWithLevel(level); });
    observe(notice::kChallengeGiftNumber,
            [this](const Value& count) { showChallengeGiftNumberObject(count); });
}

void GameTopLayer::setLevelValue(int level) { levelBoard_->showLevel(level); }

void GameTopLayer::updateLevelBoardWithLevel(int level, int exp, bool levelUp) {
    levelBoard_->showExperience(level, exp, levelUp);
}

void GameTopLayer::setUpgradeNewValue(float fill, bool animated) { levelBoard_->showFill(fill, animated); }

void GameTopLayer::shineLevelBoard() {
    // The sparks belong to the bar, not to the level board, and remove themselves after one
    // second.
    addChild(createBurst("expAdd.plist"), levelBoard_->sparkPosition(), kSparkDepth)
        ->run(sequence(delay(1), removeSelf()));
}

void GameTopLayer::showTopLevel(bool show, bool animated) {
    slide::showOrHide(*levelBoard_, show, slide::kAbove, animated, kSlideTag);
}

void GameTopLayer::enableMenuDisplay(bool show, bool animated, unsigned groupMask) {
    // The drop-down is closed at once and without animation, whether the groups are about to show
    // or hide and whichever of them the mask names.
    changeTopMenus(false, false);
    for (std::size_t group = 0; group < groups_.size(); ++group) {
        // Bit n stands for group n: a mask of 2 moves only the left group, and kAllGroups, which
        // is 15, moves all four.
        if ((groupMask & (1u << group)) == 0) continue;
        slide::showOrHide(*groups_[group], show, kHidingPlaces[group], animated, kSlideTag);
    }
}

// The challenge and duels

Ref<GameTopLayer> GameTopLayer::createWithChallengeGame(int seconds) {
    auto top = make<GameTopLayer>();
    auto plate = top->addChild(Sprite::create("diamond_l_bg.png"),
                               GameHelper::getReferencePoint(ReferencePointType::TopCenter));
    plate->setAnchor(anchor::kTop);
    top->clock_ = plate->addChild(make<ChallengeClock>(seconds), plate->center());
    // The clock is fitted to four fifths of the plate: on a plate 200 wide it gets 160.
    top->clock_->shrinkToFit(plate->width() * 0.8f);
    return top;
}

Ref<GameTopLayer> GameTopLayer::createWithImmediateGame(int seconds) {
    auto top = make<GameTopLayer>();
    // The panel is given the clock to show, and the bar keeps its own reference, so
    // upDateTimerBoard works the same way for a duel as for the challenge.
    top->clock_ = make<ChallengeClock>(seconds);
    top->duelPanel_ = top->addChild(make<DuelPanel>(top->clock_));
    return top;
}

void GameTopLayer::upDateTimerBoard() {
    // The main game's bar has no clock and does nothing here. The clock is asked before the
    // delegate, so it counts down even when no one is listening.
    if (clock_ && clock_->tick() && delegate_) delegate_->theTimeIsOver();
}

void GameTopLayer::setMenuDisplay() {
    // The delegate is looked up at the press, so it may be set after the button is made.
    auto home = MenuItem::create("button_home.png", "button_home_cli.png", [this](MenuItem& button) {
        if (delegate_) delegate_->returnButtonClicked(button);
    });
    // Whether the title shows is read once, when the button is made.
    home->addChild(Sprite::create(GameHelper::localize("name_back.png")), home->center() - Vec2{0, 7})
        ->setVisible(button_title::areWanted());
    addButton(*this, home, GameHelper::caculatePosition2(GameHelper::getCenter(), {-430, 276}));
}

}  // namespace lagoon
