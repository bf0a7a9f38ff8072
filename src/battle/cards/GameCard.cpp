/*
 * Shows a stack of cards and turns touches and count changes into calls on the delegate. A touch
 * on the picture starts a short timer, and the taps counted by its end decide between a single and
 * a double click. Using up the stack, or hiding it with animation, goes through one fade that
 * shuts off touches first and runs its follow-up when the fade is over.
 */
#include "battle/cards/GameCard.h"

#include "data/DataManager.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr int kTouchPriority = -127;
constexpr float kDoubleTapSeconds = 0.25f;
constexpr float kFadeSeconds = 0.35f;
constexpr float kPictureScale = 0.63f;

}  // namespace

Ref<GameCard> GameCard::create(CardCode code, int count) {
    const CardKind* kind = findCardKind(code);
    return kind && count > 0 ? make<GameCard>(*kind, count) : nullptr;
}

GameCard::GameCard(const CardKind& kind, int count) : code_(kind.code) {
    frame_ = addChild(Sprite::create("card_frame.png"));
    picture_ = frame_->addChild(Sprite::create(kind.picture), frame_->at(0.41f, 0.39f), 1);
    picture_->setScale(kPictureScale);

    countLabel_ = GameHelper::createAtlasLabel("", "announcement_number.png", 24, 34, '0');
    countLabel_->setAnchor(anchor::kBottomRight);
    frame_->addChild(countLabel_, frame_->at(0.8f, 0), 2);
    // This writes to the label, so it has to come after the label is created.
    setCount(count);
    enableTouches(kTouchPriority, Swallow::Yes);
}

std::string_view GameCard::cardFrameName(CardCode code) {
    const CardKind* kind = findCardKind(code);
    return kind ? kind->picture : "";
}

std::string GameCard::cardDescription(CardCode code) {
    const CardKind* kind = findCardKind(code);
    return kind ? GameHelper::getStringByKey(kind->descriptionKey) : "";
}

void GameCard::setCount(int count) {
    count_ = std::max(count, 0);
    countLabel_->setText(std::to_string(count_));
}

// Taking 2 from a stack of 2 starts the fade, and the delegate hears of it 0.35 seconds later. The
// card does not remove itself on this path.
void GameCard::offsetCard(int change) {
    setCount(count_ + change);
    if (count_ > 0) return;
    fadeAway(call([this] {
        if (delegate_) delegate_->gameCardDidFinish(*this);
    }));
}

// Unlike `offsetCard`, this does not fade the card when the record says zero.
void GameCard::updateCardCount() { setCount(DataManager::sharedManager().prop.cardCount(code_)); }

Ref<Sprite> GameCard::copyCardSprite() const {
    auto copy = make<Sprite>(picture_->frame());
    copy->setPosition(cardPosition());
    copy->setScale(kPictureScale);
    copy->setTag(code_);
    return copy;
}

void GameCard::showFrame() { frame_->run(sequence(delay(1), fadeTo(0.01f, kOpaque))); }

void GameCard::showCard() {
    picture_->setOpacity(kOpaque);
    countLabel_->setOpacity(kOpaque);
}

// Without `remove`, the animated path passes an empty action, so the card fades but stays in its
// parent.
void GameCard::hideAllAndCleanup(bool remove, bool animated) {
    if (animated) return fadeAway(remove ? call([this] { removeSelf(); }) : Action());
    GameHelper::setOpacityRecursive(frame_.get(), 0, 0);
    if (remove) removeSelf();
}

void GameCard::fadeAway(Action then) {
    disableTouch();
    unscheduleAll();
    // Otherwise a fade-in still waiting from `showFrame` could make the frame opaque again.
    frame_->stopAllActions();
    GameHelper::fadeNode(frame_.get(), 0, kFadeSeconds, true, false);
    // The follow-up runs on the card itself, timed to match the fade that runs on the frame.
    run(sequence(delay(kFadeSeconds), std::move(then)));
}

void GameCard::removeSelf() {
    // The delegate is told first, because leaving the parent may release the card.
    if (delegate_) delegate_->gameCardDidCleanup();
    removeFromParent();
}

bool GameCard::onTouchBegan(const Touch& touch) {
    if (!picture_->containsWorldPoint(touch.location)) return false;
    GameHelper::playButtonSound();
    // Only the first tap starts the timer; later ones within the 0.25 seconds just add to the
    // count. A single click is therefore reported with that delay.
    if (taps_++ == 0) after(kDoubleTapSeconds, [this] { reportTaps(); });
    return true;
}

void GameCard::reportTaps() {
    // The count is reset before the delegate is called, so the next tap starts a new round. Three
    // or more taps count as a double click.
    const int taps = std::exchange(taps_, 0);
    if (!delegate_) return;
    taps == 1 ? delegate_->gameCardDidSingleClick(*this) : delegate_->gameCardDidDoubleClick(*this);
}

}  // namespace lagoon
