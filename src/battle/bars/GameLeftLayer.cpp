/*
 * Keeps a column of boards, each showing how much of one prop is left. Timed boards are counted by
 * updateBoard, which gathers frame time and calls tick once a second; boards that count shots are
 * counted by updateNumberWithType. A board that runs out goes through removeBoard, which drops it
 * from boards_ and slides the others up, and then the delegate is told. A change of cannon arrives
 * as a notification and sets all the props aside or brings them back.
 */
#include "battle/bars/GameLeftLayer.h"

#include "battle/bars/Slide.h"
#include "economy/props/PropController.h"
#include "economy/weapons/WeaponSystemController.h"
#include "foundation/codes/Notifications.h"
#include "foundation/device/MyNativeNotifier.h"

namespace lagoon {
namespace {

constexpr float kBoardPitch = 40;
/// From the top edge: clear of the top bar's buttons, however low the screen is.
constexpr float kFirstBoardDrop = 64;
/// Further boards would lie under the online-reward button, and step aside.
constexpr std::size_t kBoardsAboveRewardButton = 2;
constexpr int kSlideTag = 10014;

// The place depends on the index alone. Index 0 lies 64 below the top edge and index 1 lies 104
// below; index 2 lies 144 below and is moved 40 to the right.
Vec2 placeOfBoard(std::size_t index) {
    const float indent = index < kBoardsAboveRewardButton ? 0 : kBoardPitch;
    const float drop = kFirstBoardDrop + kBoardPitch * static_cast<float>(index);
    return Director::shared().visibleRect().at(0.02f, 1) + Vec2{indent, -drop};
}

// The shark is steered by tilting, which must not turn the screen over.
void allowAutoRotation(bool allowed) {
    MyNativeNotifier::postNotification("MyCPPNoteUpdateAutoRotate", allowed ? "1" : "0");
}

}  // namespace

GameLeftLayer::GameLeftLayer() {
    // This setting is shared with the shark's board: enableAllBoard turns rotation off when it
    // enables that board, and removeBoard turns it on again.
    allowAutoRotation(true);
    observe(notice::kUpdatePropAbility, [this] { updatePropAbility(); });
}

void GameLeftLayer::showLayer(bool show, bool animated) {
    slide::showOrHide(*this, show, slide::kLeft, animated, kSlideTag);
}

Ref<ProCountBoard> GameLeftLayer::boardOf(PropType type) const {
    const auto found = std::ranges::find(boards_, type, &ProCountBoard::type);
    return found == boards_.end() ? nullptr : *found;
}

// Keeps to one board for each type, which boardOf relies on because it returns the first match.
// For a board already listed, isCard is ignored. When create gives nothing, the column stays as it
// was.
void GameLeftLayer::addBoardWithNumber(int count, PropType type, bool isCard) {
    if (const Ref<ProCountBoard> listed = boardOf(type)) return listed->updateWithNumber(count);
    if (auto board = ProCountBoard::create(count, type, isCard)) {
        boards_.push_back(addChild(board, placeOfBoard(boards_.size())));
    }
}

void GameLeftLayer::addImmediateFightBoardWithNumber(int count, PropType type) {
    const Ref<ProCountBoard> listed = boardOf(type);
    // addBoardWithNumber replaces a count, so what is left is added first: with 5 left and a count
    // of 3, the board is set to 8.
    addBoardWithNumber(count + (listed ? listed->getNumberLeft() : 0), type, false);
}

void GameLeftLayer::enableBoard(PropType type) {
    if (const Ref<ProCountBoard> board = boardOf(type)) board->setEnabled(true);
}

void GameLeftLayer::enableAllBoard(bool show) {
    for (const Ref<ProCountBoard>& board : boards_) {
        if (show) board->updateVisible(true);
        // Must be asked before setEnabled below, so that rotation is switched off only when the
        // shark's board changes from disabled to enabled.
        if (!board->isEnabled() && board->type() == PropType::Shark) allowAutoRotation(false);
        board->setEnabled(true);
    }
}

// Counting down. A spent board leaves the list before the delegate hears of it, so that the delegate may
// load the same prop again.

void GameLeftLayer::updateBoard(float seconds) {
    if (paused_) return;
    sinceTick_ += seconds;
    if (sinceTick_ < 1) return;
    // The remainder is kept so that the clock does not drift: two frames of 0.6 make 1.2, which
    // gives one tick and leaves 0.2. A call ticks once at most; after a longer frame the following
    // calls catch up.
    sinceTick_ -= 1;
    tick();
}

void GameLeftLayer::tick() {
    // Goes through a copy, since removeBoard and the delegate may both change boards_ meanwhile. A
    // board that the delegate removed earlier in the same pass is still in the copy, and the
    // parent check skips it.
    for (const Ref<ProCountBoard>& board : std::vector(boards_)) {
        if (!board->parent() || !board->isEnabled() || !board->isTimer()) continue;
        if (!board->updateNumber()) removeBoard(board);
        if (delegate_)
            delegate_->leftLayerBoardUpdated(board->type(), board->getNumberLeft(), board->isCard());
    }
}

void GameLeftLayer::updateNumberWithType(PropType type, int shots) {
    const Ref<ProCountBoard> board = boardOf(type);
    if (!board || board->isTimer() || !board->isEnabled()) return;
    for (int shot = 0; shot < shots; ++shot) {
        if (board->updateNumber()) continue;
        // The rest of the volley is dropped once the board is spent: if it runs out on the second
        // of three shots, the third is not counted and the delegate is called once.
        removeBoard(board);
        if (delegate_) delegate_->unloadPropWithType(type, 0, board->isCard());
        return;
    }
}

// Removing

void GameLeftLayer::removeNumberBoardWthType(PropType type) {
    const Ref<ProCountBoard> board = boardOf(type);
    if (!board) return;
    removeBoard(board);
    if (delegate_ && type != PropType::Ink) delegate_->leftLayerBoardUpdated(type, 0, false);
}

void GameLeftLayer::removeAllNumberBoard() {
    for (const Ref<ProCountBoard>& board : std::vector(boards_)) {
        removeBoard(board);
        if (delegate_) delegate_->leftLayerBoardUpdated(board->type(), 0, false);
    }
}

void GameLeftLayer::rmovecallFuncN(const Ref<ProCountBoard>& board) {
    board->updateNumber();
    removeBoard(board);
}

// Takes the Ref by value, so the board outlives its removal from the parent and the list, even if
// the caller passed a reference to the list's own element.
void GameLeftLayer::removeBoard(Ref<ProCountBoard> board) {
    if (board->type() == PropType::Shark) allowAutoRotation(true);
    board->removeFromParent();
    std::erase(boards_, board);
    BoardSpriteDidRemove();
}

void GameLeftLayer::updateBoardPosition() {
    for (std::size_t i = 0; i < boards_.size(); ++i)
        boards_[i]->run(easeOut(moveTo(0.3f, placeOfBoard(i)), 3));
}

// Props work only on the basic cannon, and are set aside while another is in use.
void GameLeftLayer::updatePropAbility() {
    PropController& props = PropController::sharedController();
    if (!WeaponSystemController::getInstance().isUsingNewWeapon()) {
        props.resumeLoadedPropFromCache();
        props.resumeLoadedProp();
        return enableAllBoard(true);
    }
    props.saveLoadedPropToCache();
    // Boards that are not enabled keep their count. enableAllBoard(true) makes the hidden ones
    // visible again when the basic cannon returns.
    for (const Ref<ProCountBoard>& board : boards_) {
        if (!board->isEnabled()) continue;
        board->updateVisible(false);
        board->updateWithNumber(0);
    }
}

}  // namespace lagoon
