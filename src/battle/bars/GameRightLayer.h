#pragma once

#include <vector>

#include "battle/bars/GameRightLayerDelegate.h"
#include "battle/cards/CardAlert.h"
#include "battle/cards/GameCard.h"

namespace lagoon {

/// The column of cards at the right edge. A tap explains a card and a double tap uses it. New cards wait in
/// the player's temporary store and fly in one at a time; the bar has room for three ordinary kinds, and a
/// fourth must be used at once or replace the first.
///
/// The bar deals with one card at a time. While it is busy taps are ignored and new cards stay in the store.
class GameRightLayer : public Layer, public GameCardDelegate {
public:
    GameRightLayer();
    static Ref<GameRightLayer> create() { return make<GameRightLayer>(); }

    void setDelegate(GameRightLayerDelegate* delegate) { delegate_ = delegate; }
    /// Always slides.
    void showLayer(bool show, bool animated);

    /// Brings in the cards of the temporary store. The two differ in what the delegate hears at the end.
    void checkTempCards();
    void getLuckyBoxCard();
    /// Presents the card that comes with a level.
    void getUnlockedCard(CardCode code);

    /// From the top.
    const std::vector<Ref<GameCard>>& cards() const { return cards_; }
    Ref<GameCard> getCardByType(CardCode code) const;
    bool isBusy() const { return current_ || flying_ || alert_; }
    /// Whether a card from the store and an unlock card are both being dealt with, under an alert.
    bool isCardInAction() const;

    void gameCardDidSingleClick(GameCard& card) override;
    void gameCardDidDoubleClick(GameCard& card) override;
    void gameCardDidFinish(GameCard& card) override;
    void gameCardDidCleanup() override;

private:
    // The column
    void addHeldCards();
    void addToColumn(const Ref<GameCard>& card);
    void positionCards(bool animated);
    std::vector<Ref<GameCard>> normalCards() const;
    bool isCurrentInColumn() const { return current_->parent() != nullptr; }

    // Using a card
    void pickUp(GameCard& card);
    static bool conflictsWithProps(CardCode code);
    void useCard();
    void refuseConflictingCard();
    void hideBigCard();
    void afterUser();

    // Arrivals (right/CardArrivals.cpp)
    void continueQueue();
    bool takeStoredCard();
    void presentUnlockCard();
    void addACard(CardCode code);
    void present(const Ref<GameCard>& card);
    void addNewCardRoom();
    void offerFourthKind();
    void replaceFirstCard();
    void flyPictureHome();
    void addCardActionDone();

    // Alerts (right/CardAlerts.cpp)
    void buildAlert(std::string_view text, std::string_view warning, CardAlert::Kind kind);
    void showMessage(std::string_view textKey);
    void raisePictureOverAlert(float seconds);
    CardAlert::Kind dismissAlert();
    void closeButtonClicked();
    void confirmButtonClicked();

    GameRightLayerDelegate* delegate_ = nullptr;
    Ref<Layer> column_;
    std::vector<Ref<GameCard>> cards_;
    Ref<GameCard> current_;  // not in the column while it is only on offer
    Ref<Sprite> flying_;
    Ref<CardAlert> alert_;
    std::vector<CardCode> waitingUnlockCards_;
    bool takingTempCards_ = false;
    bool takingUnlockCard_ = false;
    bool takingLuckyBoxCards_ = false;
};

}  // namespace lagoon
