/*
 * Keeps the queue of buildings waiting to be unlocked, first come first served, and the marks of
 * those already noticed.
 */
#include "data/DataManager.h"
#include "foundation/text/ValueText.h"

namespace lagoon {

void DataManager::addBuildingToUnlockQueueByTag(int tag) {
    // A tag added twice is queued twice.
    buildingUnlockInfo.ensureArray("order").append(StringFromIntValue(tag));
    saveGameData();
}

int DataManager::firstTagOfCanUnlockBuilding() const {
    const Array queue = buildingUnlockInfo["order"].array();
    // -1 stands for an empty queue.
    return queue.empty() ? -1 : IntValueFromString(queue[0]);
}

void DataManager::setBuildingUnlockedByTag(int tag) {
    // Unlike adding, this does not save by itself.
    buildingUnlockInfo.ensureArray("order").remove(StringFromIntValue(tag));
}

bool DataManager::isBuildingNoticedByTag(int tag) const {
    return BoolValueFromString(buildingUnlockInfo["noticed"].dictionary()[tag], false);
}

void DataManager::setBuildingNoticedByTag(int tag) {
    buildingUnlockInfo.ensureDictionary("noticed").set(tag, "1");
}

}  // namespace lagoon
