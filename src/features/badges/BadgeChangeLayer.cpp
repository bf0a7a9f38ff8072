/*
 * Runs the exchange: a shelf of items, a board about the chosen one, and the purchase. A tap on
 * the shelf leads through changeButtonClicked() to a hint or a board; the board's button calls
 * exchange::buy(), and the result replaces the board. chosenItem_ ties the board to the purchase,
 * so it has to be set before showMessage(). The tutorial uses the same path, its spotlights
 * calling the same handlers as the real buttons, and a successful purchase ends it.
 */
#include "features/badges/BadgeChangeLayer.h"

#include "data/DataManager.h"
#include "economy/ui/PanelParts.h"
#include "features/badges/BadgeHints.h"
#include "features/badges/Badges.h"
#include "features/badges/ExchangeBoard.h"
#include "features/badges/ExchangeItems.h"
#include "features/badges/ExchangeShelf.h"
#include "features/common/CloseButtons.h"
#include "foundation/device/AndroidReturnController.h"

namespace lagoon {
namespace {

using exchange::Message;

constexpr std::string_view kTutorialKey = "badge_change";

constexpr int kCloseTag = 116;
constexpr int kSlotLessonTag = 10001;
constexpr int kButtonLessonTag = 10002;

// Boards cover the shelf and its hints, and the first lesson covers the boards. The shade of the
// second lesson goes in at kItems instead.
enum Depth { kDecoration = 2, kItems = 3, kBoards = 4, kLesson = 5 };

}  // namespace

BadgeChangeLayer::BadgeChangeLayer(GameSubLayerTag tag, Dictionary info, bool record)
    : GameSubLayer(tag, std::move(info), record) {
    GameHelper::addSpriteFramesWithFile("badge_change.plist");
    setChangeLayerDisplay();
    show();
    showTutorial();
}

bool BadgeChangeLayer::canChangeItems() { return badges::hasFullSet(); }

void BadgeChangeLayer::setChangeLayerDisplay() {
    addChild(Sprite::create("badgeshelf.png"), panel::fromCenter(0, -36), kDecoration);
    const auto sign = addChild(Sprite::create("badgetop_bg.png"),
                               GameHelper::getReferencePoint(ReferencePointType::TopCenter), kDecoration);
    sign->setAnchor(anchor::kTop);
    sign->addChild(Sprite::create(GameHelper::localize("badgetop.png")), sign->at(0.5f, 0.4f));
    addChainedCloseButton(
        *this, panel::fromCenter(388, 200), [this] { closeButtonClicked(); }, kDecoration)
        ->setTag(kCloseTag);

    shelf_ = addChild(make<ExchangeShelf>([this](int item) { changeButtonClicked(item); }), kItems);
    // A layer of its own for the boards, so that clearing it leaves the shelf and the lessons
    // alone.
    boards_ = addChild(make<Layer>(), kBoards);
}

void BadgeChangeLayer::changeButtonClicked(int item) {
    GameHelper::playButtonSound();
    exchange::isLocked(item) ? showLockedText(item) : displayFloatLayerByIndex(item);
}

// Below the slot, except in the bottom row.
void BadgeChangeLayer::showLockedText(int item) {
    constexpr float kGap = 36;
    const bool below = item != exchange::kCoinSaving;
    const auto hint = GameHelper::showBlackAndWhiteText(
        panel::text(exchange::item(item).lockedKey), panel::byLanguage(100.0f, 150.0f), /*arrowOnTop=*/below);
    // The anchor is on the edge that faces the slot, so the hint grows away from it, however long
    // its text: its top lies 36 points below the slot, or its bottom 36 above.
    hint->setAnchor(below ? anchor::kTop : anchor::kBottom);
    addChild(hint, ExchangeShelf::positionOf(item) + Vec2{0, below ? -kGap : kGap}, kItems);
}

// Opens the board for an unlocked item, with an exchange button unless the item is maxed. The text
// is asked for at one level above the present one: at level 2 the board describes level 3.
// displayChangeResult() leaves out the +1, because by then the purchase has raised the level.
void BadgeChangeLayer::displayFloatLayerByIndex(int item) {
    chosenItem_ = item;
    const bool maxed = exchange::isMaxed(item);
    const Message type = maxed ? Message::MaximumReached : Message::Description;
    showMessage(exchange::itemMessageByIndex(item, exchange::levelOf(item) + 1, type), !maxed);
}

// Replaces whatever board is up. An empty text only clears it and leaves a lesson where it is.
void BadgeChangeLayer::showMessage(std::string_view text, bool offersExchange) {
    boards_->removeAllChildren();
    if (text.empty()) return;
    // Stays empty when there is nothing to buy, as for a maxed item or a result.
    std::function<void()> onExchange;
    if (offersExchange) onExchange = [this] { floatChangeButtonClicked(); };
    const auto board = boards_->addChild(make<ExchangeBoard>(ExchangeShelf::positionOf(chosenItem_), text,
                                                             onExchange, [this] { boardWasDismissed(); }));
    // The lesson on the slot has done its work once a board is up. It goes before the finger on
    // the board's button is added, so that the two lessons are not shown together.
    removeTutorial();
    if (offersExchange && needsTutorial()) showChangeFinger(*board);
}

void BadgeChangeLayer::floatChangeButtonClicked() {
    GameHelper::playButtonSound();
    if (chosenItem_ == exchange::kGems && canChangeItems()) return;
    const bool exchanged = exchange::buy(chosenItem_);
    // Comes before the result is shown, so that the tutorial already counts as done when the
    // result board is dismissed and showTutorial() asks again.
    if (exchanged) changeItemSuccess();
    displayChangeResult(exchanged);
}

// Any successful exchange ends the tutorial, whether or not the player was being led. The flag is
// set in the data, which needsTutorial() asks, and in the user defaults as well.
void BadgeChangeLayer::changeItemSuccess() {
    DataManager& data = DataManager::sharedManager();
    data.setTutorialOpenedByKey(kTutorialKey);
    data.userDefault.setValueForKey(kTutorialKey, true);
    GameHelper::playSoundWithStr("25badge_change_success.m4a");
    shelf_->displayBadgeLayer();
}

void BadgeChangeLayer::displayChangeResult(bool exchanged) {
    showMessage(exchanged
                    ? exchange::itemMessageByIndex(chosenItem_, exchange::levelOf(chosenItem_), Message::Done)
                    : panel::text("exchangeNoEnoughBadge_2"),
                /*offersExchange=*/false);
}

// Dismissing the board without buying takes the player back to the first lesson; after a purchase
// needsTutorial() is false and nothing comes up.
void BadgeChangeLayer::boardWasDismissed() {
    removeTutorial();
    showTutorial();
}

// The lessons cover the close button, so they would trap a player who has no set to exchange.
bool BadgeChangeLayer::needsTutorial() {
    return !DataManager::sharedManager().isTutorialOpenedByKey(kTutorialKey) && canChangeItems();
}

void BadgeChangeLayer::showTutorial() {
    if (!needsTutorial()) return;
    addChild(makeLesson(ExchangeShelf::positionOf(exchange::kSharkTime), panel::fromCenter(114, 78),
                        [this] { onTutorialBadgeClick(); }),
             kLesson, kSlotLessonTag);
}

// The shade lies under the board, which has to stay readable, and the finger points from below.
void BadgeChangeLayer::showChangeFinger(ExchangeBoard& board) {
    constexpr Vec2 kFingerOffset{20, 0};
    // The board answers in world coordinates, while the spotlight is placed in this layer's space.
    const Vec2 button = fromWorld(board.buttonPosition());
    addChild(makeSpotlight(
                 button, nullptr, [this] { floatChangeButtonClicked(); }, 0),
             kItems, kButtonLessonTag);
    board
        .addChild(GameHelper::fingerSpriteAtPosition(button + kFingerOffset, /*flipX=*/false, /*flipY=*/true))
        ->setAnchor(anchor::kTopLeft);
}

// Takes away both lessons, so callers need not know which one is up, if any.
void BadgeChangeLayer::removeTutorial() {
    removeChildByTag(kSlotLessonTag);
    removeChildByTag(kButtonLessonTag);
}

// Goes the way of a real tap on that slot, lock check included, so the lesson cannot open a board
// that the shelf would refuse.
void BadgeChangeLayer::onTutorialBadgeClick() { changeButtonClicked(exchange::kSharkTime); }

void BadgeChangeLayer::closeButtonClicked() {
    GameHelper::playButtonSound();
    AndroidReturnController::sharedController().close();
    hide();
}

}  // namespace lagoon
