// How new cards reach the card bar, one at a time.

#include "battle/bars/GameRightLayer.h"
#include "battle/bars/right/CardBarMetrics.h"
#include "data/DataManager.h"
#include "foundation/helper/GameHelper.h"

namespace lagoon {
namespace {

constexpr Vec2 kArrivalOffset{0, 20};
constexpr float kArrivalScale = 0.85f;
constexpr float kLandedScale = 0.62f;
constexpr float kFlightSeconds = 1;
/// So many of the cards that come with levels are explained; the rest just arrive.
constexpr int kExplainedUnlockCards = 3;

}  // namespace

void GameRightLayer::checkTempCards() {
    // The flag stays up until the store is empty, so the end is reported once for the whole batch.
    takingTempCards_ = true;
    continueQueue();
}

void GameRightLayer::getLuckyBoxCard() {
    takingLuckyBoxCards_ = true;
    continueQueue();
}

void GameRightLayer::getUnlockedCard(CardCode code) {
    takingUnlockCard_ = true;
    waitingUnlockCards_.push_back(code);
    continueQueue();
}

// Goes on until a card keeps the bar busy, or nothing is waiting.
void GameRightLayer::continueQueue() {
    const auto finish = [this](bool& taking, void (GameRightLayerDelegate::*report)()) {
        // The flag falls before the report, so a delegate that starts a new round from within it
        // does not have that round cancelled.
        taking = false;
        if (delegate_) (delegate_->*report)();
    };
    // Stored cards go first, then unlocked ones, then the lucky box. Each pass handles one card or
    // one report, and the loop asks again whether the bar has become busy.
    while (!isBusy()) {
        if (takingTempCards_) {
            if (!takeStoredCard())
                finish(takingTempCards_, &GameRightLayerDelegate::gameRightLayerDidEndGetTempCard);
        } else if (!waitingUnlockCards_.empty()) {
            presentUnlockCard();
        } else if (takingUnlockCard_) {
            finish(takingUnlockCard_, &GameRightLayerDelegate::gameRightLayerDidEndGetUnlockCard);
        } else if (takingLuckyBoxCards_) {
            // The lucky box draws on the same store as the temporary cards. If both are waiting,
            // the first branch empties the store and this one only reports its end.
            if (takeStoredCard()) continue;
            finish(takingLuckyBoxCards_, &GameRightLayerDelegate::gameRightLayerDidEndGetLuckyBoxCard);
        } else {
            return;
        }
    }
}

bool GameRightLayer::takeStoredCard() {
    DataManager& data = DataManager::sharedManager();
    const CardCode code = data.prop.getATempCard();
    // A negative code means that the store is empty.
    if (code < 0) return false;
    addACard(code);
    data.saveGameData();
    // A code that addACard() skipped counts as taken too, so the queue moves on to the next one.
    return true;
}

void GameRightLayer::presentUnlockCard() {
    const CardCode code = waitingUnlockCards_.front();
    // The code leaves the list before it is checked. An unknown one would otherwise stay at the
    // front and keep continueQueue() looping.
    waitingUnlockCards_.erase(waitingUnlockCards_.begin());
    if (!findCardKind(code)) return;

    DataManager& data = DataManager::sharedManager();
    // Counts 0, 1 and 2 get the explanation. Such a card is not recorded yet: closing its alert
    // passes the code to addACard().
    if (data.getUpgradeUnlockCardCount() < kExplainedUnlockCards) {
        present(GameCard::create(code, 1));
        buildAlert(GameCard::cardDescription(code), "", CardAlert::Kind::UnlockCard);
        raisePictureOverAlert(0);
    } else {
        addACard(code);
    }
    data.addUpgradeUnlockCardCount();
}

void GameRightLayer::addACard(CardCode code) {
    // Gifts can hold codes that name no card.
    if (!findCardKind(code)) return logWarning("Skipping the unknown card %d", code);

    const Ref<GameCard> stack = getCardByType(code);
    // For a kind that the player already holds, the existing stack becomes the current card and no
    // new slot is needed.
    present(stack ? stack : GameCard::create(code, 1));
    // With three normal kinds in the bar, a fourth has to wait for the player's choice, and
    // nothing is recorded before that. Special cards and further cards of a held kind pass.
    if (!stack && !isSpecialCardCode(code) && normalCards().size() >= card_bar::kNormalKinds) {
        return offerFourthKind();
    }
    // This must come before flyPictureHome(), which looks the card up in cards_ to find its slot.
    if (!stack) addNewCardRoom();
    DataManager::sharedManager().prop.addCard(code);
    flyPictureHome();
}

void GameRightLayer::present(const Ref<GameCard>& card) {
    current_ = card;
    // A copy of the picture does the flying, while the card itself can already sit hidden in its
    // slot.
    flying_ =
        addChild(card->copyCardSprite(), GameHelper::getCenter() + kArrivalOffset, card_bar::kFlyingDepth);
    flying_->setScale(kArrivalScale);
}

// The current card's slot stays empty until its picture has flown in.
void GameRightLayer::addNewCardRoom() {
    current_->hideAllAndCleanup(false, false);
    addToColumn(current_);
    positionCards(true);
}

void GameRightLayer::offerFourthKind() {
    const CardCode code = current_->getCardCode();
    // A swap drops the whole first stack, so the warning names its count.
    const int cardsLost = normalCards().front()->count();
    if (conflictsWithProps(code)) {
        buildAlert(GameHelper::getStringByKey("card_replace_while_conflicts"),
                   GameHelper::formatStringByKey("cardReplace_1", cardsLost), CardAlert::Kind::SwapOnly);
    } else {
        buildAlert(GameCard::cardDescription(code),
                   GameHelper::formatStringByKey("card_replace_while_conflicts_2", cardsLost),
                   CardAlert::Kind::UseOrSwap);
    }
    raisePictureOverAlert(card_bar::kMoveSeconds);
}

void GameRightLayer::replaceFirstCard() {
    // This reference keeps the old card alive once it has left cards_. The new card is recorded at
    // once, but takes its slot only when gameCardDidCleanup() reports that the old one is gone.
    const Ref<GameCard> old = normalCards().front();
    DataClassProp& record = DataManager::sharedManager().prop;
    record.removeAllCards(old->getCardCode());
    record.addCard(current_->getCardCode());
    std::erase(cards_, old);
    old->hideAllAndCleanup(true, true);
}

// The replaced card has faded, and the new one takes the last slot.
void GameRightLayer::gameCardDidCleanup() {
    // Without a current card there is no newcomer to put into the freed slot.
    if (!current_) return;
    addNewCardRoom();
    flyPictureHome();
}

void GameRightLayer::flyPictureHome() {
    const auto slot = std::ranges::find(cards_, current_) - cards_.begin();
    // The goal is worked out from the slot and not from where the card is now, since it may still
    // be sliding. The difference is the picture's offset within its card: a slot at (900, 300) and
    // an offset of (0, 10) give (900, 310).
    const Vec2 home = card_bar::placeOfSlot(slot) + current_->cardPosition() - current_->worldPosition();
    current_->showFrame();
    flying_->run(sequence(spawn(moveTo(kFlightSeconds, home), scaleTo(kFlightSeconds, kLandedScale)),
                          call([this] { addCardActionDone(); })));
}

void GameRightLayer::addCardActionDone() {
    // The count and the picture change only on landing, though the card was recorded before the
    // flight.
    current_->updateCardCount();
    current_->showCard();
    hideBigCard();
    if (normalCards().size() == card_bar::kNormalKinds) showMessage("cardReplace_2");
    continueQueue();
}

}  // namespace lagoon
