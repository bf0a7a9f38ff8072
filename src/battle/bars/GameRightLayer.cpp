// The column of cards, and the using of one.

#include "battle/bars/GameRightLayer.h"

#include "battle/bars/Slide.h"
#include "battle/bars/right/CardBarMetrics.h"
#include "data/DataManager.h"
#include "economy/props/PropController.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr int kSlideTag = 10013;

/// The special cards head the column, the energy card first.
int rankOf(CardCode code) { return code == kEnergyCard ? 0 : code == kBadgeCard ? 1 : 2; }

}  // namespace

// column_ has to exist before addHeldCards runs, because every card is added to it as a child.
GameRightLayer::GameRightLayer() : column_(addChild(make<Layer>())) { addHeldCards(); }

void GameRightLayer::showLayer(bool show, bool /*animated*/) {
    slide::showOrHide(*this, show, slide::kRight, true, kSlideTag);
}

void GameRightLayer::addHeldCards() {
    for (const auto& [code, count] : DataManager::sharedManager().prop.getCardInfo()) {
        if (auto card = GameCard::create(IntValueFromString(code), IntValueFromString(count)))
            addToColumn(card);
    }
    // A card is placed by the slot it had when it was inserted, and a later one may push it down.
    // If an ordinary card comes first and the energy card second, both sit on slot 0 until this
    // call.
    positionCards(false);
}

void GameRightLayer::addToColumn(const Ref<GameCard>& card) {
    // Keeps cards_ sorted by rank, with equal ranks in order of arrival. With ranks 0, 2, 2 held,
    // a badge card goes to slot 1 and a further ordinary card to slot 3.
    const auto place =
        std::ranges::upper_bound(cards_, rankOf(card->getCardCode()), {},
                                 [](const Ref<GameCard>& held) { return rankOf(held->getCardCode()); });
    // The slot is worked out before the insertion below, which makes the iterator invalid.
    column_->addChild(card, card_bar::placeOfSlot(place - cards_.begin()));
    cards_.insert(place, card);
    card->setDelegate(this);
}

void GameRightLayer::positionCards(bool animated) {
    for (std::size_t slot = 0; slot < cards_.size(); ++slot) {
        if (animated) {
            cards_[slot]->run(moveTo(card_bar::kMoveSeconds, card_bar::placeOfSlot(slot)));
        } else {
            cards_[slot]->setPosition(card_bar::placeOfSlot(slot));
        }
    }
}

// A stack that is used up stays in the column while it fades, but is no longer held.
Ref<GameCard> GameRightLayer::getCardByType(CardCode code) const {
    const auto found = std::ranges::find_if(cards_, [code](const Ref<GameCard>& card) {
        return card->getCardCode() == code && card->count() > 0;
    });
    return found == cards_.end() ? nullptr : *found;
}

std::vector<Ref<GameCard>> GameRightLayer::normalCards() const {
    std::vector<Ref<GameCard>> normal;
    std::ranges::copy_if(cards_, std::back_inserter(normal), [](const Ref<GameCard>& card) {
        return !card->isSpecialCard() && card->count() > 0;
    });
    return normal;
}

void GameRightLayer::gameCardDidFinish(GameCard& card) {
    // cards_ still holds a reference here, so the card survives leaving its parent. After the
    // erase it may be gone and is not touched again.
    card.removeFromParent();
    std::erase(cards_, card.self<GameCard>());
    positionCards(true);
}

bool GameRightLayer::isCardInAction() const {
    return alert_ && flying_ && current_ && takingTempCards_ && takingUnlockCard_;
}

// Using a card

void GameRightLayer::gameCardDidSingleClick(GameCard& card) {
    if (isBusy()) return;
    pickUp(card);
    buildAlert(GameCard::cardDescription(card.getCardCode()), "", CardAlert::Kind::Explain);
    raisePictureOverAlert(card_bar::kMoveSeconds);
}

void GameRightLayer::gameCardDidDoubleClick(GameCard& card) {
    if (isBusy()) return;
    pickUp(card);
    flying_->run(sequence(
        spawn(moveTo(card_bar::kMoveSeconds, GameHelper::getCenter()), scaleTo(card_bar::kMoveSeconds, 1)),
        call([this] { useCard(); })));
}

// Makes the bar busy until hideBigCard. The picture that flies is a copy laid on the bar itself,
// so the card's world position is converted; the card stays in its slot.
void GameRightLayer::pickUp(GameCard& card) {
    current_ = card.self<GameCard>();
    flying_ = addChild(card.copyCardSprite(), fromWorld(card.cardPosition()), card_bar::kFlyingDepth);
}

bool GameRightLayer::conflictsWithProps(CardCode code) {
    const std::optional<PropType> prop = GameCard::propType(code);
    // A card without a prop has nothing to conflict with and gives false.
    return prop && PropController::sharedController().propMutexCheck(*prop, true).has_value();
}

// Needs current_ and flying_ from pickUp or an offer. The effect starts at once, while the picture
// is still on its way to the cannon; current_ stays set until afterUser, so no second card can be
// used during the flight.
void GameRightLayer::useCard() {
    const CardCode code = current_->getCardCode();
    if (conflictsWithProps(code)) return refuseConflictingCard();

    // A card that was only on offer never reached the record.
    if (isCurrentInColumn()) {
        // The record and the count on the card go down together, so that the column agrees with
        // the stored cards.
        DataManager::sharedManager().prop.removeCard(code);
        current_->offsetCard(-1);
    }

    constexpr float kSeconds = card_bar::kMoveSeconds;
    const Vec2 cannon = GameHelper::getReferencePoint(ReferencePointType::BottomCenter);
    flying_->run(sequence(spawn(scaleTo(kSeconds, 0.2f), fadeOut(kSeconds), moveTo(kSeconds, cannon)),
                          call([this] { afterUser(); })));

    if (const std::optional<PropType> prop = GameCard::propType(code)) {
        PropController::sharedController().load(*prop, 1, true);
    } else if (delegate_) {
        delegate_->gameRightLayerDidCardApply(code);
    }
}

// The card is kept: one that was only on offer arrives like any other.
void GameRightLayer::refuseConflictingCard() {
    // Both values are read first because hideBigCard clears current_.
    const CardCode code = current_->getCardCode();
    const bool held = isCurrentInColumn();
    hideBigCard();
    if (!held) addACard(code);
    showMessage("cardConflict");
}

void GameRightLayer::hideBigCard() {
    // Callers may be running inside an action of this very picture. The exchanged Ref keeps it
    // alive until the removal is done, and flying_ is already empty by then.
    if (flying_) std::exchange(flying_, nullptr)->removeFromParent();
    current_.reset();
}

void GameRightLayer::afterUser() {
    hideBigCard();
    // Comes after hideBigCard, since new cards wait for as long as the bar counts as busy.
    continueQueue();
}

}  // namespace lagoon
