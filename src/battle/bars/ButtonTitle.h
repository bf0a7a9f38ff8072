#pragma once

#include "data/DataManager.h"
#include "foundation/helper/GameHelper.h"

/// The captions under the bars' buttons, which a setting can hide.
namespace lagoon::button_title {

inline Ref<Label> create(std::string_view key) {
    return GameHelper::createLabel(GameHelper::getStringByKey(key), "Helvetica-Bold", 10, {70, 0},
                                   TextAlignment::Center);
}

inline bool areWanted() {
    return !DataManager::sharedManager().config.getBoolForType(ConfigBoolType::IconTitle);
}

/// The same, from the notification that the setting has changed.
inline bool areWanted(const Value& change) { return !BoolValueFromString(change["hidden"]); }

}  // namespace lagoon::button_title
