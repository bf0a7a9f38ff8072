/*
 * Keeps each pick in two places: picked_, which holds the order and the counts, and the prop
 * controller's queues, which are split by kind of item. pick() and putBack() must change both
 * together, for the row is drawn from the first and checkItemInQueue() spends from the second.
 * Stock stays untouched until then, which is why left() subtracts the picks from what is owned.
 */
#include "economy/bag/BagSlots.h"

#include "data/DataManager.h"
#include "economy/props/PropController.h"
#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

PropController& props() { return PropController::sharedController(); }

// Not through the record's own operation, which would count this against the bag's "new" badge.
void spend(ItemCount used) {
    // The rest is stored as text: 5 owned less 3 used writes "2", while using the last one writes
    // an empty Value and not "0".
    const int left = ownedCountOf(used.code) - used.count;
    DataManager::sharedManager().prop.getUnactivatedInfo().set(
        used.code, left > 0 ? Value(StringFromIntValue(left)) : Value());
}

}  // namespace

int ownedCountOf(int code) {
    const DataManager& data = DataManager::sharedManager();
    return code == item::kBulletBag ? data.user.getBulletBags() : data.prop.countForDeactivatedProp(code);
}

// The controller is shared, so picks left in its queues would otherwise block items in a newly
// opened bag.
BagSlots::BagSlots() { props().resetQueue(); }

int BagSlots::left(int code) const { return ownedCountOf(code) - countOf(picked_, code); }

bool BagSlots::conflicts(int code) {
    // Each prop is a bit. A conflict mask of 0110 against a running prop 0100 leaves 0100, so the
    // item is blocked; an empty mask never blocks.
    return (conflictsOf(PropType{code}) & (props().propInUse() | props().getPropFlagInQueue())) != 0;
}

BagSlots::Pick BagSlots::pick(int code, int count) {
    if (conflicts(code)) return Pick::Conflict;
    if (left(code) < count) return Pick::NoneLeft;
    // Only a new kind needs a slot. With ten kinds picked an eleventh is refused, but one more of
    // the first still goes in.
    if (countOf(picked_, code) == 0 && picked_.size() == kCapacity) return Pick::SlotsFull;
    offsetCount(picked_, code, count);
    if (isPropCode(code)) props().addPropInQueue(code, count);
    if (item::isEnergy(code)) props().addSpecialPropInQueue(code, count);
    if (item::isBait(code)) props().addBaitInQueue(code, count);
    return Pick::Taken;
}

void BagSlots::putBack(int code) {
    // Read before picked_ changes, since the queues must give back the same number. The three
    // tests have to match those in pick().
    const int count = countOf(picked_, code);
    offsetCount(picked_, code, -count);
    if (isPropCode(code)) props().removePropInQueue(code, count);
    if (item::isEnergy(code)) props().removeSpecialPropInQueue(code, count);
    if (item::isBait(code)) props().removeBaitInQueue(code, count);
}

// Each kind is accepted or refused as a whole, and is spent only once accepted. Without a battle,
// energy is not spent.
void BagSlots::checkItemInQueue(PropShopDelegate* battle) {
    for (const ItemCount prop : props().getPropInQueue()) {
        if (props().load(PropType{prop.code}, prop.count, false)) spend(prop);
    }
    for (const ItemCount energy : props().getSpecialPropInQueue()) {
        const auto points = static_cast<float>(item::energyOf(energy.code) * energy.count);
        if (battle && battle->propShopDidBuyEnergy(points, 0, true)) spend(energy);
    }
    for (const ItemCount bait : props().getBaitInQueue()) {
        if (!props().canLoadBait(bait.code)) continue;
        props().loadBait(bait.code, bait.count, false);
        spend(bait);
    }
    // Refused picks are dropped here too; their stock was never reduced.
    props().resetQueue();
    picked_.clear();
}

}  // namespace lagoon
