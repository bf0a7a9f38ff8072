#pragma once

#include <cstddef>
#include <vector>

#include "economy/props/ItemCode.h"
#include "economy/shop/PropShopDelegate.h"

namespace lagoon {

/// What the player has picked during one opening of the bag: up to ten kinds of item, in the order of
/// picking. Picks are mirrored in the prop controller's queues, and nothing is spent until they are applied.
class BagSlots {
public:
    static constexpr std::size_t kCapacity = 10;

    enum class Pick { Taken, Conflict, NoneLeft, SlotsFull };

    /// Starts with empty queues.
    BagSlots();

    const std::vector<ItemCount>& picked() const { return picked_; }
    /// How many of an item the player owns and has not picked.
    int left(int code) const;
    /// Whether the item is a prop that cannot run with those running or picked.
    static bool conflicts(int code);

    Pick pick(int code, int count);
    void putBack(int code);

    /// Hands the picks to the battle and takes them out of the stock. Whatever the battle refuses, or has no
    /// use for, stays there.
    void checkItemInQueue(PropShopDelegate* battle);

private:
    std::vector<ItemCount> picked_;
};

/// How many of an item the player owns.
int ownedCountOf(int code);

}  // namespace lagoon
