#pragma once

#include <string>

#include "battle/cards/GameCardDelegate.h"
#include "foundation/Prelude.h"
#include "foundation/codes/CardCode.h"

namespace lagoon {

/// A stack of like cards in the card bar: a framed picture, centred on the node's position, with its count.
/// It tells a single tap from a double one.
class GameCard : public Node {
public:
    GameCard(const CardKind& kind, int count);
    /// None for an empty stack, or a code that is no card.
    static Ref<GameCard> create(CardCode code, int count);

    /// The empty text, or none, for a code that is no card.
    static std::string_view cardFrameName(CardCode code);
    static std::string cardDescription(CardCode code);
    static std::optional<PropType> propType(CardCode code) { return propOfCard(code); }

    void setDelegate(GameCardDelegate* delegate) { delegate_ = delegate; }
    CardCode getCardCode() const { return code_; }
    bool isSpecialCard() const { return isSpecialCardCode(code_); }
    int count() const { return count_; }
    Size getSize() const { return frame_->contentSize(); }
    void enableTouch() { setTouchEnabled(true); }
    void disableTouch() { setTouchEnabled(false); }

    /// A stack that this empties fades away, and then tells the delegate.
    void offsetCard(int change);
    /// Takes the count from the player's record.
    void updateCardCount();

    /// A loose copy of the picture, at the picture's place in the world, with the code as its tag.
    Ref<Sprite> copyCardSprite() const;
    Vec2 cardPosition() const { return picture_->worldPosition(); }

    /// The frame follows a second later, when a flying picture has landed in it.
    void showFrame();
    void showCard();
    void hideAllAndCleanup(bool remove, bool animated);

    bool onTouchBegan(const Touch& touch) override;

private:
    void setCount(int count);
    void fadeAway(Action then);
    void reportTaps();
    void removeSelf();

    GameCardDelegate* delegate_ = nullptr;
    CardCode code_;
    int count_ = 0;
    int taps_ = 0;
    Ref<Sprite> frame_;
    Ref<Sprite> picture_;
    Ref<TextNode> countLabel_;
};

}  // namespace lagoon
