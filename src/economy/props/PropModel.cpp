/*
 * Works out what one prop of a kind is worth and enables a prop that has something left. The
 * shark's seconds are computed anew for each model, while other kinds take a fixed rule from
 * `amountOfProp`.
 */
#include "economy/props/PropModel.h"

#include "data/DataManager.h"
#include "economy/props/PropRules.h"
#include "foundation/device/UMengParameterLoader.h"
#include "foundation/text/ValueText.h"

namespace lagoon {
namespace {

constexpr std::string_view kSharkSecondsParameter = "E3C86723279436F8";
constexpr int kSharkTimeExchangeItem = 1;

// The publisher's base time, plus what the player has earned in the badge exchange.
int sharkSeconds() {
    DataManager& data = DataManager::sharedManager();
    data.updateValueOfBadgeChangedItem();
    const float earned = floatValueFromString(data.valueOfBadgeChangedItem()[kSharkTimeExchangeItem]);
    // The fraction is cut off after the sum: 20 seconds and 2.7 earned give 22.
    return static_cast<int>(static_cast<float>(UMengParameterLoader::loadInt(kSharkSecondsParameter)) +
                            earned);
}

}  // namespace

PropModel PropModel::create(PropType type, bool isCard) {
    // A card does not change what a shark is worth; for the other kinds it is passed on to the
    // rule.
    PropModel model = create(type, type == PropType::Shark ? sharkSeconds() : amountOfProp(type, isCard));
    model.setIsCard(isCard);
    return model;
}

PropModel PropModel::create(PropType type, int count) {
    PropModel model(type);
    model.setCountNumber(count);
    return model;
}

int PropModel::activate() {
    // An empty prop is not enabled, so `activateLoadedProp` can simply call this for all kinds.
    if (count_ > 0) enabled_ = true;
    return count_;
}

}  // namespace lagoon
