#pragma once

namespace lagoon {

class GameCard;

/// Hears from a card.
class GameCardDelegate {
public:
    virtual ~GameCardDelegate() = default;

    virtual void gameCardDidSingleClick(GameCard& card) = 0;
    virtual void gameCardDidDoubleClick(GameCard& card) = 0;
    /// The last of its kind was used, and the card has faded.
    virtual void gameCardDidFinish(GameCard& card) = 0;
    /// A card is removing itself.
    virtual void gameCardDidCleanup() = 0;
};

}  // namespace lagoon
