#pragma once

#include <array>
#include <vector>

#include "features/challenge/ChallengeRackDelegate.h"
#include "features/challenge/RackCard.h"

namespace lagoon {

/// The card rack of a challenge: up to three kinds of card, oldest first, below the two special cards. One
/// tap explains a card and two use it; a fourth kind must be used at once or take the oldest one's place.
///
/// The rack only shows and reports: what a card does to the battle is not its business, and its counts are
/// not saved. A card on the rack is tagged with its slot, from 1, times 1000 plus its code. The rack is laid
/// out for a screen 480 points wide.
class ChallengeControlRightLayer : public Layer {
public:
    static constexpr int kSlots = 3;
    static constexpr int kSlotFactor = 1000;

    /// The delegate must outlive the rack.
    explicit ChallengeControlRightLayer(ChallengeRackDelegate& delegate) : delegate_(delegate) {}

    // Arrivals and the layout.

    /// Each of these ignores the other's cards, and a card that needs an alert while one is open.
    void addNewCardWithCardCode(CardCode code);
    void addSpecialCardWithCardCode(CardCode code);
    void checkCardInTempData();
    /// Removes the card in the tag's slot; the later ones move up.
    void removeOneCard(int tag);
    void refreshCardPosition();
    void refreshSpecialCards();
    void initSpecialCards() { refreshSpecialCards(); }

    // Using.

    /// Takes the tag of a card on the rack, or a bare code. Answers whether the scene should resume now.
    bool useCard(int tagOrCode);
    void enableCardClick(bool enabled) { clicksDisabled_ = !enabled; }
    void delayCardEnable() { enableCardClick(true); }

    // Prompts, which the player asks for, and alerts, which ask the player. There is at most one of each.

    void addNormalPrompt(Vec2 point, std::string_view text, float width);
    void addPromptForCardAt(Vec2 point, std::string_view text, float width, int tagOrCode,
                            MenuItem::Handler close, std::string_view title);
    void showCardAlertWithCardCode(CardCode code, bool replace);
    /// Answers whether the rack is full and has said so.
    bool alertForThreeCards();

private:
    enum Depth {
        kEnergyFlight = 11,
        kFrames = 14,
        kUseFlight = 20,
        kPlainPrompt = 25,
        kPrompt = 30,
        kArrival = 31,
        kPreview = 50
    };

    /// Where a card is shown large, on its way to or from the rack.
    static constexpr Vec2 kShowcase{239, 232.5f};

    Ref<RackCard> makeCard(CardCode code);
    void hangFlyingCard();
    void keepFlyingSpecial();
    void flyOnto(Ref<Sprite>& flying, const Ref<RackCard>& card, Vec2 framePosition);
    void didLand(const RackCard& card);
    std::array<Vec2, kSlots> getCardPositions() const;
    Vec2 specialPosition(const RackCard& card) const;
    /// Challenges have no temporary store yet.
    bool addCardsFromTemp() { return false; }

    bool isFreeForTap(bool special) const;
    void cardClickMenuFuncN(const RackCard& card);
    void cardDoubleClicked(const RackCard& card);
    bool useSpecialCard(CardCode code);
    void spendCopy(int tag);
    void eneryCardWillApply();
    void finishFlow();
    void finishTempCards();
    static void drop(Ref<Sprite>& flying);

    void showCardPrompt(int tagOrCode);
    void closePrompt();
    void removePrompt();
    void removePromptAndUseCard(int tagOrCode);
    void closeAlert();
    void alertConfirmButtonClicked();
    void alertCancelButtonClicked();
    void alertForThreeCardsCloseButtonClicked();

    ChallengeRackDelegate& delegate_;
    std::vector<Ref<RackCard>> cards_;
    Ref<RackCard> badgeFrame_;
    Ref<RackCard> energyFrame_;
    Ref<Sprite> flyingCard_;
    Ref<Sprite> flyingSpecial_;
    Ref<Node> alert_;
    Ref<Node> prompt_;
    bool promptOpen_ = false;  ///< Also while a card is on its way to the prompt.
    bool replaceMode_ = false;
    bool tempPending_ = false;
    bool clicksDisabled_ = false;
};

}  // namespace lagoon
