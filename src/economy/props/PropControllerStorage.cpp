/*
 * Writes the prop models to the game data as lists of text fields and reads them back. One key
 * holds the props of the running battle, and another, in a separate record, those set aside.
 * Whatever is read passes through `fromStored`, which yields one model for each kind in code
 * order, as the index lookups of the controller require.
 */
#include "data/DataManager.h"
#include "economy/props/PropController.h"
#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

constexpr std::string_view kLoadedKey = "kLoadedProp";
constexpr std::string_view kCachedKey = "kCachedProp";

DataClassProp& record() { return DataManager::sharedManager().prop; }

Array toStored(const std::vector<PropModel>& models) {
    Array stored;
    for (const PropModel& model : models) {
        // The count type and the enabled flag are stored but not read back: the type follows from
        // the kind, and restored models start disabled.
        stored.append(Dictionary{{"type", StringFromIntValue(toInt(model.getType()))},
                                 {"countType", StringFromIntValue(static_cast<int>(model.getCountType()))},
                                 {"countNum", StringFromIntValue(model.getCountNumber())},
                                 {"isEnabled", StringFromBoolValue(model.isEnabled())},
                                 {"isCard", StringFromBoolValue(model.isCard())}});
    }
    return stored;
}

// Each entry goes to the place of its kind, so a short or shuffled list cannot upset the indexing.
std::vector<PropModel> fromStored(const Array& stored) {
    std::vector<PropModel> models;
    // An empty model for each kind comes first, so kinds that the stored list lacks still have
    // their place.
    for (int kind = 0; kind < kPropTypeCount; ++kind)
        models.push_back(PropModel::propModelZero(PropType{kind}));
    for (const Value& entry : stored) {
        const int kind = IntValueFromString(entry["type"]);
        // Entries that name no prop kind are skipped. If a kind occurs twice, the later entry
        // wins.
        if (!entry["type"].isText() || !isPropCode(kind)) continue;
        models[kind].setCountNumber(IntValueFromString(entry["countNum"]));
        models[kind].setIsCard(BoolValueFromString(entry["isCard"]));
    }
    return models;
}

}  // namespace

void PropController::saveLoadedPropInfo(const std::vector<PropModel>& models) {
    record().setUsePropDataWithKey(toStored(models), kLoadedKey);
}

const std::vector<PropModel>& PropController::getLoadedPropInfo() {
    const Array stored = record().getUsePropsData()[kLoadedKey].array();
    // Assigned in place: an observer may restore the props while an operation of ours holds a model.
    const std::vector<PropModel> restored = fromStored(stored);
    // Copying a list of equal length reuses the storage, so pointers from `findModel` stay valid;
    // moving the list in would replace the storage under them.
    loadedProps_ = restored;
    if (!stored) savePropData();
    return loadedProps_;
}

void PropController::resumeLoadedProp() {
    // When resuming, the count of 1 is not used: the call only announces kinds with something
    // left. They are enabled after all the announcements.
    for (const PropModel& model : getLoadedPropInfo()) loadOneProp(model.getType(), 1, model.isCard(), true);
    activateLoadedProp();
}

void PropController::saveLoadedPropToCache() {
    record().setUsePropCacheDataWithKey(toStored(loadedProps_), kCachedKey);
    // Must follow the copy to the cache, as it empties the models and saves them empty under the
    // loaded key.
    dropAllProp();
}

void PropController::resumeLoadedPropFromCache() {
    const Array cached = record().getUsePropsCacheData()[kCachedKey].array();
    if (cached.empty()) return;
    std::vector<PropModel> models = fromStored(cached);
    for (PropModel& model : models) model.setIsCard(false);
    // Goes through the saved record, so that memory and game data agree; the props come back
    // disabled.
    saveLoadedPropInfo(models);
    getLoadedPropInfo();
    // Emptied so that a second call does not bring the same props back again.
    record().setUsePropCacheDataWithKey({}, kCachedKey);
}

}  // namespace lagoon
