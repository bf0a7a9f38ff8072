#pragma once

#include "foundation/Prelude.h"

namespace lagoon {

/// The eight slots of the badge exchange, each with its bonus and what the next level of it would be worth.
class ExchangeShelf : public Layer {
public:
    explicit ExchangeShelf(std::function<void(int item)> onChoose);

    /// Fills the slots afresh.
    void displayBadgeLayer();

    /// The middle of an item's slot, in world points.
    static Vec2 positionOf(int item);
    /// An item's picture over its plate; none for a number that is no item.
    static Ref<Sprite> buttonSpriteByIndex(int item, bool pressed, bool plateVisible);

private:
    void addSlot(int item);
    void addPlateCaption(Vec2 position);
    void addValuePicture(int item);
    void announceUnlocks();

    std::function<void(int item)> onChoose_;
};

}  // namespace lagoon
