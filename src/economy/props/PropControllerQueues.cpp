/*
 * Keeps what the player has picked in three lists: props, energy items and baits. Each change
 * first checks the code against its list and then goes through `offsetCount`, which merges
 * repeated picks into one entry and erases an entry that falls to zero.
 */
#include "economy/props/PropController.h"
#include "foundation/Prelude.h"

namespace lagoon {
namespace {

constexpr std::string_view kNoProp = "道具类型超出范围";
constexpr std::string_view kNoSpecialProp = "特殊道具类型超出范围";
constexpr std::string_view kNoBait = "鱼饵类型超出范围";

}  // namespace

void PropController::addPropInQueue(int code, int count) {
    if (check(isPropCode(code) || code == item::kEngineOil, kNoProp)) offsetCount(propInQueue_, code, count);
}

void PropController::removePropInQueue(int code, int count) {
    if (check(isPropCode(code), kNoProp)) offsetCount(propInQueue_, code, -count);
}

PropMask PropController::getPropFlagInQueue() const {
    PropMask queued = 0;
    // The amounts play no part, since an entry exists only while at least one unit is picked.
    for (const ItemCount& prop : propInQueue_) queued |= maskOf(PropType{prop.code});
    return queued;
}

void PropController::addSpecialPropInQueue(int code, int count) {
    if (check(item::isEnergy(code), kNoSpecialProp)) offsetCount(specialPropInQueue_, code, count);
}

// Removing is adding a negative count, so both share one check. Taking 2 from 3 leaves 1, and
// taking 3 or more erases the entry.
void PropController::removeSpecialPropInQueue(int code, int count) { addSpecialPropInQueue(code, -count); }

void PropController::addBaitInQueue(int code, int count) {
    if (check(item::isBait(code), kNoBait)) offsetCount(baitInQueue_, code, count);
}

void PropController::removeBaitInQueue(int code, int count) { addBaitInQueue(code, -count); }

void PropController::resetQueue() {
    propInQueue_.clear();
    specialPropInQueue_.clear();
    baitInQueue_.clear();
}

}  // namespace lagoon
